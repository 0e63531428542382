#!/usr/bin/env python3
"""Writes the slip pane's six detail grid layouts (IDR_TBL_J6361, IDR_TBL_J6361PJ, IDR_TBL_P6361,
IDR_TBL_P6361PJ, IDR_TBL_P9461, IDR_TBL_P9461PJ) as TABLE resources in the Japanese code page.

Each layout is a list of blocks (columns) of a width in W; each block holds cells placed by
their x and width in W and their first text line and line count. A captioned body cell gets a
header cell H_<id> in the same place. Run it from anywhere after changing a layout:
    python3 client/checklist/tables/MakeSlipTables.py
"""
from fractions import Fraction as F
import os

HERE = os.path.dirname(os.path.abspath(__file__))

BODY_COLOURS = ["COLOR_TEXT_KI", "COLOR_BACK_KI", "COLOR_GRAYTEXT",
                "COLOR_TEXT_GU", "COLOR_BACK_GU", "COLOR_GRAYTEXT"]
HEAD_COLOURS = ["COLOR_TEXT_HEADER", "COLOR_BACK_HEADER", "COLOR_3DSHADOW",
                "COLOR_TEXT_HEADER", "COLOR_BACK_HEADER", "COLOR_3DSHADOW"]


def w(value):
    """A width or x in W as the layout writes it."""
    value = F(value)
    if value == 0:
        return "0"
    if value.denominator == 1:
        return f"{value.numerator}W"
    return f"{value.numerator}/{value.denominator}W"


def lines(count):
    return "0" if count == 0 else ("L" if count == 1 else f"{count}L")


class Cell:
    def __init__(self, cid, kind, limit, x, width, line, height=1, style="CS_VCENTER",
                 caption=None, ex="0"):
        self.cid, self.kind, self.limit = cid, kind, limit
        self.x, self.width, self.line, self.height = x, width, line, height
        self.style, self.caption, self.ex = style, caption, ex

    def fields(self, area):
        width = "C" if self.width == "C" else w(self.width)
        size = [w(self.x), lines(self.line - 1) if self.line > 0 else "0", width,
                lines(self.height)]
        if self.width == 0:
            size = ["0", "0", "0", "0"]
        if area == "HEAD":
            style = "CS_VCENTER|CS_CENTER|CS_3DFRAME|CS_FIXTEXT"
            return (["HEAD_CELL", "H_" + self.cid, "string", "0", style, "0", "0", ""] + size +
                    HEAD_COLOURS + ["", "", "", "", self.caption or ""])
        return (["BODY_CELL", self.cid, self.kind, str(self.limit), self.style, self.ex, "0", ""] +
                size + BODY_COLOURS)


def money(cid, limit, x, width, line, caption=None, height=1, zero=True):
    style = "CS_VCENTER|CS_RIGHT" + ("" if zero else "|CS_NODRAWZERO")
    return Cell(cid, "money", limit, x, width, line, height, style, caption)


def text(cid, limit, x, width, line, caption=None, height=1, centred=False):
    style = "CS_VCENTER" + ("|CS_CENTER" if centred else "")
    return Cell(cid, "string", limit, x, width, line, height, style, caption)


def placeholder(cid, x, width, line):
    return Cell(cid, "string", 0, x, width, line)


def items(share, captions):
    keys = ["SITEM1", "SITEM2", "SITEM3", "UITEM1", "UITEM2", "UITEM3"]
    return [money(k, 14, F(share) * i, F(share), 1, c) for i, (k, c) in
            enumerate(zip(keys, captions))]


SALES_ITEMS = ["商品項目1", "商品項目2", "商品項目3", "売上項目1", "売上項目2", "売上項目3"]
PURCHASE_ITEMS = ["商品項目1", "商品項目2", "商品項目3", "仕入項目1", "仕入項目2", "仕入項目3"]


def number_block(rows):
    return [Cell("GYONO", "string", 0, 0, "C", 1, rows, "CS_VCENTER|CS_CENTER", "No")]


def goods_block(pj, share, captions, project_limit=14):
    """The 22 W block of the sales and purchase layouts."""
    cells = items(share, captions)
    if not pj:
        cells += [text("SCODE", 13, 0, 8, 2, "商品コード"), text("COLOR", 7, 8, 5, 2, "色"),
                  text("SIZE", 5, 13, 4, 2, "サイズ"), text("SOUKO", 4, 17, 3, 2, "倉庫"),
                  Cell("KU", "number", 1, 20, 2, 2, 1, "CS_VCENTER|CS_CENTER", "区"),
                  text("HINMEI", 40, 0, "C", 3, "品　　名"),
                  text("KIKAKU", 36, 0, "C", 4, "規格・型番"),
                  text("PROJECT", project_limit, 0, 0, 0)]
    else:
        cells += [text("SCODE", 13, 0, 8, 2, "商品コード"), text("SOUKO", 4, 8, 3, 2, "倉庫"),
                  Cell("KU", "number", 1, 11, 2, 2, 1, "CS_VCENTER|CS_CENTER", "区"),
                  money("IRISU", 5, 13, F(9, 2), 2, "入数", zero=False),
                  money("HAKOSU", 5, F(35, 2), F(9, 2), 2, "箱数", zero=False),
                  text("HINMEI", 40, 0, "C", 3, "品　　名"),
                  text("KIKAKU", 36, 0, "C", 4, "規格・型番"),
                  text("COLOR", 7, 0, F(9, 2), 5, "色"),
                  text("SIZE", 5, F(9, 2), F(9, 2), 5, "サイズ"),
                  text("PROJECT", 14, 9, 13, 5, "")]
    return cells


def quantity_block(pj):
    if not pj:
        return [money("IRISU", 5, 0, F(9, 2), 2, "入数", zero=False),
                money("HAKOSU", 5, F(9, 2), F(9, 2), 2, "箱数", zero=False),
                text("SIJI", 0, 0, 6, 3), money("SURYO", 9, 0, 6, 4, "数　量", zero=False),
                text("TANI", 4, 6, 3, 4, "単位")]
    return [text("SIJI", 0, 0, 6, 2, height=3),
            money("SURYO", 9, 0, 6, 5, "数　量", zero=False), text("TANI", 4, 6, 3, 5, "単位")]


def tax_block(down):
    return [placeholder("ZEIDUMMY", 0, "C", 2 + down),
            text("ZEIKUBUN", 2, 0, F(11, 4), 3 + down, centred=True),
            placeholder("ZEIDUMMY2", F(11, 4), F(5, 4), 3 + down),
            Cell("ZEI", "string", 6, 0, "C", 4 + down, 1, "CS_VCENTER|CS_CENTER")]


def tax_caption(down):
    # The header's one caption over the tax cells' three lines.
    return Cell("ZEIHEAD", "string", 0, 0, "C", 2 + down, 3, caption="税区")


def remark(x, width, line):
    return [text("BIKOU_DSP", 20, x, width, line), text("BIKOU", 20, x, width, line, "備　考")]


def head_only(cell):
    cell.head_only = True
    return cell


def j6361(pj):
    d = 1 if pj else 0
    price = 12 if pj else 11
    return [
        (2, number_block(4 + d)),
        (22, goods_block(pj, F(67, 6), SALES_ITEMS)),
        (9, quantity_block(pj)),
        (7, [money("BAITANKA", price, 0, "C", 2 + d, "売単価"),
             placeholder("GENTANKA_KARA", 0, "C", 3 + d),
             money("GENTANKA", price, 0, "C", 3 + d, "原単価"),
             money("TANKA", price, 0, "C", 4 + d, "単　価")]),
        (8, [money("BAIKA", 14, 0, "C", 2 + d, "売価金額"),
             placeholder("GENKA_KARA", 0, "C", 3 + d),
             money("GENKA", 14, 0, "C", 3 + d, "原　価"),
             money("URIAGE", 14, 0, "C", 4 + d, "金　額")]),
        (8, [placeholder("RIEKIRITSU_KARA", 0, "C", 3 + d),
             Cell("RIEKIRITSU", "money", 5, 0, "C", 3 + d, 1, "CS_VCENTER|CS_RIGHT", "利益率",
                 ex="CSEX_DIGIT_1"),
             placeholder("ARARI_KARA", 0, "C", 4 + d),
             money("ARARI", 14, 0, "C", 4 + d, "粗利益")]),
        (7, [Cell("FUSEN", "icon", 0, 0, 2, 2 + d, 1, "CS_VCENTER|CS_CENTER"),
             money("HKAKAKU", 9, 0, "C", 3 + d, "標準価格", zero=False)] + remark(0, 7, 4 + d)),
        (2, [text("NYUKA", 1, 0, "C", 4 + d, "＊", centred=True)]),
        (4, tax_block(d) + [head_only(tax_caption(d))]),
    ]


def p6361(pj):
    d = 1 if pj else 0
    return [
        (2, number_block(4 + d)),
        (22, goods_block(pj, F(57, 6), PURCHASE_ITEMS, project_limit=1)),
        (9, quantity_block(pj)),
        (7, [money("TANKA", 12 if pj else 11, 0, "C", 4 + d, "単　価")]),
        (8, [money("URIAGE", 14, 0, "C", 4 + d, "金　額")]),
        (7, [Cell("FUSEN", "icon", 0, 0, 2, 2 + d, 1, "CS_VCENTER|CS_CENTER")] +
         remark(0, 7, 4 + d)),
        (4, tax_block(d) + [head_only(tax_caption(d))]),
    ]


def p9461(pj):
    if not pj:
        goods = [text("SCODE", 13, 0, 8, 1, "商品コード"), text("COLOR", 7, 8, 5, 1, "色"),
                 text("SIZE", 5, 13, F(9, 2), 1, "サイズ"),
                 text("SOUKO", 4, F(35, 2), F(9, 2), 1, "倉庫"),
                 text("HINMEI", 40, 0, "C", 2, "品　　名"),
                 text("KIKAKU", 36, 0, "C", 3, "規格・型番"), text("PROJECT", 14, 0, 0, 0)]
        quantity = [money("IRISU", 5, 0, F(9, 2), 1, "入数", zero=False),
                    money("HAKOSU", 5, F(9, 2), F(9, 2), 1, "箱数", zero=False),
                    money("SURYO", 9, 0, 6, 3, "数　量", zero=False),
                    text("TANI", 4, 6, 3, 3, "単位")]
    else:
        goods = [text("SCODE", 13, 0, 8, 1, "商品コード"), text("SOUKO", 4, 8, 5, 1, "倉庫"),
                 money("IRISU", 5, 13, F(9, 2), 1, "入数", zero=False),
                 money("HAKOSU", 5, F(35, 2), F(9, 2), 1, "箱数", zero=False),
                 text("HINMEI", 40, 0, "C", 2, "品　　名"),
                 text("KIKAKU", 36, 0, "C", 3, "規格・型番"),
                 text("COLOR", 7, 0, F(9, 2), 4, "色"),
                 text("SIZE", 5, F(9, 2), F(9, 2), 4, "サイズ"),
                 text("PROJECT", 14, 9, 13, 4, "")]
        quantity = [money("SURYO", 9, 0, 6, 4, "数　量", zero=False),
                    text("TANI", 4, 6, 3, 4, "単位")]
    last = 4 if pj else 3
    return [
        (2, number_block(last)),
        (22, goods),
        (9, quantity),
        (7, [money("TANKA", 11, 0, "C", last, "単　価")]),
        (8, [money("URIAGE", 14, 0, "C", last, "金　額")]),
        (F(25, 2), [Cell("FUSEN", "icon", 0, 0, 2, 1, 1, "CS_VCENTER|CS_CENTER")] +
         remark(0, F(25, 2), last)),
    ]


def write(name, title, blocks, rows):
    out = [f"// {title}",
           "// テーブル情報",
           "TS_ROWCOLORMARBLE|TS_NOFOOT|TS_FULLROWSELECT\t0\t0\t1\t"
           f"{lines(rows)}\t{lines(rows)}\t0"]
    for area in ("HEAD", "BODY"):
        out.append("// ヘッダ情報" if area == "HEAD" else "// ボディ情報")
        for index, (width, cells) in enumerate(blocks):
            out.append("\t".join([f"{area}_COL", f"COL{index}", "0", "0", w(width)]))
            for cell in cells:
                head_only = getattr(cell, "head_only", False)
                if area == "HEAD" and (cell.caption is None):
                    continue
                if area == "BODY" and head_only:
                    continue
                out.append("\t".join(cell.fields(area)))
    data = ("\r\n".join(out) + "\r\n").encode("cp932")
    with open(os.path.join(HERE, name + ".tbl"), "wb") as f:
        f.write(data)


LAYOUTS = [
    ("IDR_TBL_J6361", "売上伝票チェックリスト 明細", j6361(False), 4),
    ("IDR_TBL_J6361PJ", "売上伝票チェックリスト 明細 プロジェクト", j6361(True), 5),
    ("IDR_TBL_P6361", "仕入伝票チェックリスト 明細", p6361(False), 4),
    ("IDR_TBL_P6361PJ", "仕入伝票チェックリスト 明細 プロジェクト", p6361(True), 5),
    ("IDR_TBL_P9461", "出荷伝票チェックリスト 明細", p9461(False), 3),
    ("IDR_TBL_P9461PJ", "出荷伝票チェックリスト 明細 プロジェクト", p9461(True), 4),
]

if __name__ == "__main__":
    for layout in LAYOUTS:
        write(*layout)
