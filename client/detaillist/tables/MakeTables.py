#!/usr/bin/env python3
# Writes the detail lists' grid layouts (CP932 TABLE text, as the grid reads them):
# IDR_TABLE_J6390 (sales), IDR_TABLE_P6390 (purchase) and IDR_TABLE_P9470 (shipment). Run it in
# this folder after changing a layout; the files it writes are what the plug-in embeds.

HEAD_STYLE = "CS_FIXTEXT|CS_VCENTER|CS_CENTER |CS_3DFRAME"
HEAD_SET_STYLE = "CS_VCENTER|CS_CENTER |CS_3DFRAME"
SUM = "COLOR_TEXT_SUM"


def stars(n):
    return "*" * n


DATE = "**.**.**"
AMOUNT = "*,***,***,***"


def cell(key, kind="string", limit=0, align="", style=None, tab=0, x="0", width="C",
         text=None, item=False, left="0", right="0", mask=""):
    """One BODY_CELL line; `text` replaces the text colour (only the first on item cells)."""
    if style is None:
        # Left is the grid's own alignment: it has no keyword.
        style = "CS_VCENTER" + ("|" + align if align and align != "CS_LEFT" else "")
    t1 = text or "COLOR_TEXT_SINGLE"
    t2 = "COLOR_TEXT_SINGLE" if item or not text else text
    fields = ["BODY_CELL", key, kind, str(limit), style, "0", str(tab), "", x, "0", width, "L",
              t1, "COLOR_BACK_SINGLE", "COLOR_3DSHADOW", t2, "COLOR_BACK_SINGLE",
              "COLOR_3DSHADOW", left, "0", right, "0", "", mask, "", ""]
    return "\t".join(fields)


def money(key, limit, mask, **kw):
    return cell(key, "money", limit, "CS_RIGHT", mask=mask, **kw)


def with_total(key, limit, mask, item=False):
    text = "COLOR_TEXT_HEADER" if item else None
    return [money(key, limit, mask, text=text, item=item),
            money(key + "_TOTAL", limit, mask, text=SUM, item=item)]


def amount_with_mark(key):
    # The amount and its tax-included mark share the column: the mark in the last character.
    return [money(key, 18, AMOUNT, width="10W", right="BS_NON"),
            money(key + "_TOTAL", 18, AMOUNT, width="10W", right="BS_NON", text=SUM),
            cell(key + "_KOMI", align="CS_RIGHT", x="10W", width="W", left="BS_NON",
                 mask=stars(1))]


def first_column(key, caption, span):
    return (key, "5W", caption, [cell(key, style="CS_EDITABLE", mask=DATE),
                                 cell("DIFFERENT", style="CS_EDITABLE", width=span,
                                      mask=stars(40))])


def name_column(caption="得意先名"):
    return ("NAME", "29W", caption, [cell("NAME", tab=3, mask=stars(40)),
                                    cell("TOTAL", tab=3, text=SUM)])


def project_columns():
    return [(f"PJ{n}CODE", "9W", f"PJ{n}", [cell(f"PJ{n}CODE", align="CS_RIGHT",
                                                 mask=stars(16))]) for n in (2, 3, 1)]


def item_columns(prefixes):
    return [(f"{p}{n}", "10W", "", with_total(f"{p}{n}", 18, AMOUNT, item=True))
            for p in prefixes for n in (1, 2, 3)]


def pieces_columns():
    return [("SOUKO", "3W", "倉庫", [cell("SOUKO", limit=4, align="CS_RIGHT", mask=stars(4))]),
            ("NYUSU", "3W", "入数", [cell("NYUSU", limit=4, align="CS_RIGHT", mask=stars(4))]),
            ("HAKOSU", "3W", "箱数", [cell("HAKOSU", limit=4, align="CS_RIGHT", mask=stars(4))]),
            ("SURYO", "8W", "数量", with_total("SURYO", 14, "*,***,***")),
            ("TANI", "3W", "単位", [cell("TANI", align="CS_LEFT", mask=stars(2))]),
            ("TANKA", "8W", "単価", [money("TANKA", 12, "***,***,***")])]


def goods_columns():
    return [("BIKOU", "11W", "備考", [cell("BIKOU", limit=20, mask=stars(20))]),
            ("KIKAKU", "19W", "規格・型番", [cell("KIKAKU", limit=36, mask=stars(36))]),
            ("COLOR", "5W", "色", [cell("COLOR", mask=stars(7))]),
            ("SIZE", "4W", "サイズ", [cell("SIZE", mask=stars(5))])]


def staff_columns(bumon_first=True):
    bumon = ("BUMON", "4W", "部門", [cell("BUMON", limit=6, align="CS_RIGHT", mask=stars(6))])
    tanto = ("TANTO", "15/2W", "担当", [cell("TANTO", limit=13, align="CS_RIGHT", mask=stars(6))])
    return [bumon, tanto] if bumon_first else [tanto, bumon]


def tax_columns():
    return [("ZEIRITSU", "5W", "税率", [cell("ZEIRITSU", align="CS_RIGHT", mask="**.*")]),
            ("ZEI", "11W", "消費税", [cell("ZEI", align="CS_RIGHT", mask=AMOUNT),
                                    cell("ZEI_TOTAL", align="CS_RIGHT", text=SUM, mask=AMOUNT)])]


def slip_head(date, caption, span, partner="得意先名"):
    return [first_column(date, caption, span),
            ("DENBAN", "5W", "伝票番号", [cell("DENBAN", limit=6, align="CS_RIGHT", tab=1,
                                             mask=stars(6))]),
            ("KUBUN", "2W", "区", [cell("KUBUN", align="CS_RIGHT", tab=2, mask=stars(2))]),
            name_column(partner),
            ("DENKU", "5W", "伝区", [cell("DENKU", mask=stars(2))])]


SALES = slip_head("URIAGEBI", "売上日", "41W") + [
    ("SEIKYUBI", "5W", "請求日", [cell("SEIKYUBI", mask=DATE)]),
    ("JUCHU", "10W", "出荷/受注/見積番号", [cell("JUCHU", align="CS_RIGHT", mask=stars(14))]),
    ("BUNRUI", "4W", "分類", [cell("BUNRUI", align="CS_LEFT", mask=stars(2))]),
    ("DENKUN", "5W", "伝票区分", [cell("DENKUN", align="CS_LEFT", mask=stars(4))]),
    ("CYKCODE", "15/2W", "直送先", [cell("CYKCODE", limit=13, align="CS_RIGHT",
                                       mask=stars(13))]),
] + staff_columns() + [
    ("TYAKUNIBI", "5W", "着荷日", [cell("TYAKUNIBI", mask=DATE)]),
] + project_columns() + pieces_columns() + [
    ("URIAGE", "11W", "売上", amount_with_mark("URIAGE")),
] + tax_columns() + [
    ("KAKAKU", "8W", "標準価格", [money("KAKAKU", 14, AMOUNT)]),
    ("GENKA", "11W", "原価", amount_with_mark("GENKA")),
    ("GENKAZEIRITSU", "5W", "原価税率", [cell("GENKAZEIRITSU", align="CS_RIGHT",
                                            mask="**.***")]),
    ("ARARIEKI", "10W", "粗利益", with_total("ARARIEKI", 18, AMOUNT)),
    ("RIEKI", "4W", "利益率", [money("RIEKI", 6, stars(3)),
                            money("RIEKI_TOTAL", 6, "***.*", text=SUM)]),
    ("URITANKA", "8W", "売単価", [money("URITANKA", 14, AMOUNT)]),
    ("URIKINGAKU", "10W", "売価金額", with_total("URIKINGAKU", 18, AMOUNT)),
] + item_columns(("SITEM", "UITEM")) + goods_columns()

# The purchase list lists suppliers: its name column says so until the run-time caption is set.
PURCHASE = slip_head("SHIIREBI", "仕入日", "41W", "仕入先名") + [
    ("SEISANBI", "5W", "精算日", [cell("SEISANBI", mask=DATE)]),
    ("CHUMON", "8W", "注文番号", [cell("CHUMON", align="CS_RIGHT", mask=stars(6))]),
] + staff_columns() + project_columns() + pieces_columns() + [
    ("KINGAKU", "11W", "金額", amount_with_mark("KINGAKU")),
] + tax_columns() + item_columns(("SITEM", "UITEM")) + goods_columns()

SHIPMENT = [
    first_column("SYUKKABI", "出荷日", "39W"),
    ("DENBAN", "5W", "伝票番号", [cell("DENBAN", limit=6, align="CS_RIGHT", tab=1,
                                     mask=stars(7))]),
    name_column(),
] + staff_columns(bumon_first=False) + project_columns() + pieces_columns() + [
    ("KINGAKU", "10W", "金額", with_total("KINGAKU", 18, AMOUNT)),
] + goods_columns()

RUN_TIME = {"NAME", "PJ1CODE", "PJ2CODE", "PJ3CODE"} | {
    f"{p}{n}" for p in ("SITEM", "UITEM") for n in (1, 2, 3)}


def head(key, caption):
    style = HEAD_SET_STYLE if key in RUN_TIME else HEAD_STYLE
    fields = ["HEAD_CELL", key, "string", "0", style, "0", "0", "", "0", "0", "C", "L",
              "COLOR_TEXT_HEADER", "COLOR_BACK_HEADER", "COLOR_3DFACE", "0", "0", "0",
              "0", "0", "0", "0", caption, "", "", ""]
    return "\t".join(fields)


def layout(title, locked, columns):
    # A list shows the rows it holds: no row is added by moving down past the last (no
    # TS_AUTOROWCOUNT), and there is no footer.
    out = [f"// {title}", "// テーブル情報",
           "// テーブルスタイル\t表示行数\tロックカラム数\t垂直スクロールバー\tヘッダ行高さ\t"
           "ボディ行高さ\tフッタ行高さ",
           f"TS_ROWCOLORMARBLE | TS_FULLROWSELECT | TS_NOFOOT\t0\t{locked}\t1\t"
           "L\tL\t0",
           "// ヘッダ情報"]
    for key, width, caption, _ in columns:
        out.append(f"HEAD_COL\tCOL_{key}\t0\t0\t{width}")
        out.append(head(key, caption))
    out.append("// ボディ情報")
    for key, width, _, cells in columns:
        out.append(f"BODY_COL\tCOL_{key}\t0\t0\t{width}")
        out.extend(cells)
    return "\r\n".join(out) + "\r\n"


if __name__ == "__main__":
    for name, title, locked, columns in (
            ("IDR_TABLE_J6390", "売上明細表 一覧", 4, SALES),
            ("IDR_TABLE_P6390", "仕入明細表 一覧", 4, PURCHASE),
            ("IDR_TABLE_P9470", "出荷明細表 一覧", 3, SHIPMENT)):
        with open(name + ".tbl", "wb") as f:
            f.write(layout(title, locked, columns).encode("cp932"))
