#!/usr/bin/env python3
# Writes the order screen's detail grid layouts (CP932 TABLE text, as the grid reads them): the
# sixteen IDR_TABLE<rows>[P][S][E] layouts and the supplier panel IDR_TBL_AITE_S. Run it in this
# folder after changing a layout; the files it writes are what the plug-in embeds.
import itertools

COLORS = "COLOR_TEXT_KI\tCOLOR_BACK_KI\tCOLOR_GRAYTEXT\tCOLOR_TEXT_GU\tCOLOR_BACK_GU\tCOLOR_GRAYTEXT"
HCOLORS = ("COLOR_TEXT_HEADER\tCOLOR_BACK_HEADER\tCOLOR_3DSHADOW\tCOLOR_TEXT_HEADER\t"
           "COLOR_BACK_HEADER\tCOLOR_3DSHADOW")
HSTYLE = "CS_VCENTER | CS_CENTER | CS_3DFRAME | CS_FIXTEXT"
HIDDEN = ("0", "0", "0", "0")


def lines(n):
    return "0" if n == 0 else ("L" if n == 1 else f"{n}L")


def body(key, kind, limit, style, ex, tab, x, y, w, h, partner=""):
    return (f"BODY_CELL\t{key}\t{kind}\t{limit}\t{style}\t{ex}\t{tab}\t{partner}\t{x}\t{y}\t{w}\t{h}"
            f"\t{COLORS}\t\t\t\t\t\t\t\t")


def head(key, text, x, y, w, h):
    return f"HEAD_CELL\t{key}\tstring\t0\t{HSTYLE}\t0\t0\t\t{x}\t{y}\t{w}\t{h}\t{HCOLORS}\t\t\t\t\t{text}\t\t\t"


def layout(rows, project, purchase, extended):
    kikaku = rows - 2 - (1 if project else 0)  # the row of 規格, colour and size
    total = rows + (1 if extended else 0)
    rest = total - 1
    base_rest = rows - 1
    out = []
    title = "発注" if purchase else "受注"
    out.append(f"// {title}伝票 明細 {total}段")
    out.append("// テーブル情報")
    out.append("// テーブルスタイル\t表示行数\tロックカラム数\t垂直スクロールバー\tヘッダ行高さ\tボディ行高さ\tフッタ行高さ")
    out.append("TS_AUTOROWCOUNT | TS_NNFOOT | TS_EDITMODE | TS_ROWCOLORMARBLE | TS_FULLROWSELECT"
               f"\t0\t0\t1\t{lines(total)}\t{lines(total)}\t0")
    # Which line each optional row takes.
    r = 2
    kikaku_row = r if kikaku else None
    r += 1 if kikaku else 0
    project_row = r if project else None
    r += 1 if project else 0
    ext_row = r if extended else None
    items = ["商品項目１", "商品項目２", "商品項目３"]
    uitems = (["仕入項目１", "仕入項目２", "仕入項目３"] if purchase
              else ["売上項目１", "売上項目２", "売上項目３"])

    def at(row, x, w, h=1):
        return (x, lines(row), w, lines(h))

    def off():
        return HIDDEN

    # Header.
    out.append("// ヘッダ情報")
    H = []
    H.append("HEAD_COL\tCOL0\t0\t0\t3W")
    H.append(head("H_GYONO", "No", "0", "0", "C", lines(total)))
    H.append("HEAD_COL\tCOL1\t0\t0\t22W")
    H.append(head("H_SHUKKA", "出", "0", "0", "3/2W", "L"))
    H.append(head("H_SCODE", "商品コード", "3/2W", "0", "9W", "L"))
    H.append(head("H_SOUKO", "倉庫", "21/2W", "0", "3W", "L"))
    H.append(head("H_IRISU", "入数", "27/2W", "0", "4W", "L"))
    H.append(head("H_HAKOSU", "箱数", "35/2W", "0", "9/2W", "L"))
    H.append(head("H_HINMEI", "品　　　名", "0", "L", "C", "L"))
    H.append(head("H_KIKAKU", "規格・型番", *(at(kikaku_row, "0", "8W") if kikaku else off())))
    H.append(head("H_COLOR", "色", *(at(kikaku_row, "8W", "7W") if kikaku else off())))
    H.append(head("H_SIZE", "サイズ", *(at(kikaku_row, "15W", "7W") if kikaku else off())))
    H.append(head("H_PROJECT", "プロジェクト１", *(at(project_row, "0", "C") if project else off())))
    for i in range(3):
        H.append(head(f"H_SITEM{i + 1}", items[i],
                      *(at(ext_row, f"{22 * i}/3W", "22/3W") if extended else off())))
    ucols = []
    H.append("HEAD_COL\tCOL2\t0\t0\t9W")
    H.append(head("H_SURYO", "数　量", "0", "0", "C", "L"))
    H.append(head("H_TANI", "単位", "0", "L", "C", lines(base_rest)))
    H.append(head("H_UITEM1", uitems[0], *(at(ext_row, "0", "C") if extended else off())))
    H.append("HEAD_COL\tCOL3\t0\t0\t11W")
    H.append(head("H_TANKA", "単　価", "0", "0", "C", "L"))
    H.append(head("H_GENTANKA", "原単価", "0", "L", "C", lines(base_rest)))
    H.append(head("H_URITANKA", "売単価", *off()))
    H.append(head("H_UITEM2", uitems[1], *(at(ext_row, "0", "C") if extended else off())))
    H.append("HEAD_COL\tCOL4\t0\t0\t13W")
    H.append(head("H_KINGAKU", "金　額", "0", "0", "C", "L"))
    H.append(head("H_GENKA", "原　価", "0", "L", "C", lines(base_rest)))
    H.append(head("H_UITEM3", uitems[2], *(at(ext_row, "0", "C") if extended else off())))
    H.append("HEAD_COL\tCOL5\t0\t0\t13W")
    H.append(head("H_RIEKIRITSU", "利益率", "0", "0", "C", "L"))
    H.append(head("H_ARARI", "粗利益", "0", "L", "C", lines(rest)))
    H.append("HEAD_COL\tCOL6\t0\t0\t21/2W")
    H.append(head("H_HKAKAKU", "標準価格", "0", "0", "C", "L"))
    H.append(head("H_BIKOU", "備　考", "0", "L", "C", lines(rest)))
    H.append("HEAD_COL\tCOL7\t0\t0\t9W/2")
    H.append(head("H_NYUKA", "発", "0", "0", "3/2W", "L"))
    H.append(head("H_ZEIKUBUN", "税区", "3/2W", "0", "3W", "L"))
    H.append(head("DUMMY", "", "0", "L", "C", lines(rest)))
    out += H
    # Body.
    out.append("// ボディ情報")
    B = []
    ro = "CS_VCENTER|CS_RIGHT"
    ed = "CS_EDITABLE|CS_VCENTER|CS_RIGHT"
    B.append("BODY_COL\tCOL0\t0\t0\t3W")
    B.append(body("GYONO", "number", 0, "CS_VCENTER|CS_RIGHT|CS_3DFRAME", 0, 0, "0", "0", "C",
                  lines(total)).replace(COLORS, HCOLORS))
    B.append(body("MASTER", "string", 0, "CS_CENTER|CS_VCENTER", 0, 0, *off()))
    B.append("BODY_COL\tCOL1\t0\t0\t22W")
    B.append(body("SHUKKA", "string", 1, "CS_CENTER|CS_VCENTER", 0, 0, "0", "0", "3/2W", "L"))
    B.append(body("SCODE", "string", 13, "CS_EDITABLE|CS_VCENTER|CS_REFBUTTON",
                  "CSEX_IME_OFF|CSEX_MODE_HANKAKU_ALL", 1, "3/2W", "0", "9W", "L"))
    B.append(body("SOUKO", "string", 4, "CS_EDITABLE|CS_VCENTER",
                  "CSEX_IME_OFF|CSEX_MODE_NUMBER|CSEX_FILLZERO", 7, "21/2W", "0", "3W", "L"))
    B.append(body("IRISU", "money", 5, ed, "CSEX_LIMITCOUNT_ABS|CSEX_GEZERO|CSEX_DIGIT_0", 8,
                  "27/2W", "0", "4W", "L"))
    B.append(body("HAKOSU", "money", 5, ed, "CSEX_LIMITCOUNT_ABS|CSEX_CALC|CSEX_ALLOWEMPTY", 9,
                  "35/2W", "0", "9/2W", "L"))
    B.append(body("HINMEI", "string", 40, "CS_EDITABLE|CS_VCENTER", "CSEX_IME_ZENHIRA", 2,
                  "0", "L", "C", "L"))
    for key, x, w, tab in (("KIKAKU", "0", "8W", 3), ("COLOR", "8W", "7W", 4),
                           ("SIZE", "15W", "7W", 5)):
        B.append(body(key, "string", 20 if key == "KIKAKU" else 10, "CS_EDITABLE|CS_VCENTER",
                      "CSEX_IME_ZENHIRA", tab if kikaku else 0,
                      *(at(kikaku_row, x, w) if kikaku else off())))
    B.append(body("PROJECT", "string", 10, "CS_EDITABLE|CS_VCENTER|CS_REFBUTTON",
                  "CSEX_IME_OFF|CSEX_MODE_HANKAKU_ALL", 6 if project else 0,
                  *(at(project_row, "0", "C") if project else off())))
    for i in range(3):
        B.append(body(f"SITEM{i + 1}", "money", 13, ed, "CSEX_LIMITCOUNT_ABS|CSEX_CALC",
                      16 + i if extended else 0,
                      *(at(ext_row, f"{22 * i}/3W", "22/3W") if extended else off())))
    B.append("BODY_COL\tCOL2\t0\t0\t9W")
    B.append(body("SURYO", "money", 9, ed,
                  "CSEX_LIMITCOUNT_ABS|CSEX_CALC|CSEX_DIGIT_2|CSEX_ADJUSTDIGIT_ZERO", 10,
                  "0", "0", "C", "L"))
    B.append(body("TANI", "string", 4, "CS_EDITABLE|CS_VCENTER", 0, 11, "0", "L", "4W",
                  lines(base_rest)))
    B.append(body("RUI", "string", 0, "CS_VCENTER|CS_RIGHT", 0, 0, "4W", "L", "5W",
                  lines(base_rest)))
    B.append(body("UITEM1", "money", 13, ed, "CSEX_LIMITCOUNT_ABS|CSEX_CALC",
                  19 if extended else 0, *(at(ext_row, "0", "C") if extended else off())))
    B.append("BODY_COL\tCOL3\t0\t0\t11W")
    B.append(body("TANKA", "money", 11, ed,
                  "CSEX_LIMITCOUNT_ABS|CSEX_CALC|CSEX_DIGIT_2|CSEX_ADJUSTDIGIT_ZERO", 12,
                  "0", "0", "C", "L"))
    B.append(body("BAITANKA", "money", 0, ro, "CSEX_DIGIT_2|CSEX_ADJUSTDIGIT_ZERO", 0, *off()))
    B.append(body("GENTANKA-KARA", "string", 0, "CS_VCENTER", 0, 0, "0", "L", "3/2W",
                  lines(base_rest)))
    B.append(body("GENTANKA", "money", 11, ed,
                  "CSEX_LIMITCOUNT_ABS|CSEX_CALC|CSEX_DIGIT_2|CSEX_ADJUSTDIGIT_ZERO", 13,
                  "3/2W", "L", "19/2W", lines(base_rest)))
    B.append(body("UITEM2", "money", 13, ed, "CSEX_LIMITCOUNT_ABS|CSEX_CALC",
                  20 if extended else 0, *(at(ext_row, "0", "C") if extended else off())))
    B.append("BODY_COL\tCOL4\t0\t0\t13W")
    B.append(body("URIAGE", "money", 13, ed, "CSEX_LIMITCOUNT_ABS|CSEX_CALC", 14,
                  "0", "0", "C", "L"))
    B.append(body("BAIKA", "money", 0, ro, 0, 0, *off()))
    B.append(body("GENKA-KARA", "string", 0, "CS_VCENTER", 0, 0, "0", "L", "3/2W",
                  lines(base_rest)))
    B.append(body("GENKA", "money", 13, ed, "CSEX_LIMITCOUNT_ABS|CSEX_CALC", 15,
                  "3/2W", "L", "23/2W", lines(base_rest)))
    B.append(body("UITEM3", "money", 13, ed, "CSEX_LIMITCOUNT_ABS|CSEX_CALC",
                  21 if extended else 0, *(at(ext_row, "0", "C") if extended else off())))
    B.append("BODY_COL\tCOL5\t0\t0\t13W")
    B.append(body("RIEKIRITSU-KARA", "string", 0, "CS_VCENTER", 0, 0, "0", "0", "3/2W", "L"))
    B.append(body("RIEKIRITSU", "number", 5, ro, "CSEX_DIGIT_1", 0, "3/2W", "0", "23/2W", "L"))
    B.append(body("ARARI-KARA", "string", 0, "CS_VCENTER", 0, 0, "0", "L", "3/2W", lines(rest)))
    B.append(body("ARARI", "money", 13, ro, 0, 0, "3/2W", "L", "23/2W", lines(rest)))
    B.append("BODY_COL\tCOL6\t0\t0\t21/2W")
    B.append(body("FUSEN", "icon", 0, "CS_CENTER|CS_VCENTER", 0, 0, "0", "0", "3/2W", "L"))
    B.append(body("HKAKAKU", "money", 9, "CS_VCENTER|CS_RIGHT|CS_NODRAWZERO", 0, 0,
                  "3/2W", "0", "9W", "L"))
    B.append(body("BIKOU_DSP", "string", 0, "CS_VCENTER", 0, 0, "0", "L", "C", lines(rest)))
    B.append(body("BIKOU", "string", 20, "CS_EDITABLE|CS_EDITONLY|CS_VCENTER",
                  "CSEX_IME_ZENHIRA", 22 if extended else 16, "0", "L", "C", lines(rest)))
    B.append("BODY_COL\tCOL7\t0\t0\t9W/2")
    B.append(body("HACHU", "string", 1, "CS_EDITABLE|CS_CENTER|CS_VCENTER",
                  "CSEX_MODE_KOMEJIRUSHI", 23, "0", "0", "3/2W", "L"))
    if purchase:
        rate = "ZEIRISTU" if (rows == 2 or project and rows == 3) else "ZEIRITSU"
        B.append(body("D_ZEI", "string", 0, "CS_CENTER|CS_VCENTER", 0, 0,
                      "3/2W", "0", "3W", "L"))
        B.append(body(rate, "string", 0, "CS_CENTER|CS_VCENTER", 0, 0, "0", "L", "3/2W",
                      lines(rest)))
    else:
        B.append(body("ZEIKUBUN", "string", 2, "CS_EDITABLE|CS_CENTER|CS_VCENTER",
                      "CSEX_IME_OFF|CSEX_MODE_NUMBER", 24, "3/2W", "0", "3W", "L", "HACHU"))
        B.append(body("ZEIDUMMY", "string", 0, "CS_VCENTER", 0, 0, "0", "L", "3/2W",
                      lines(rest), "ZEIKUBUN"))
        B.append(body("ZEIDUMMY2", "string", 0, "CS_VCENTER", 0, 0, *off(), "ZEIKUBUN"))
    B.append(body("ZEI", "string", 6, "CS_VCENTER|CS_CENTER", 0, 0, "3/2W", "L", "3W",
                  lines(rest)))
    B.append(body("DUMMY", "string", 0, "CS_VCENTER", 0, 0, *off()))
    out += B
    return "\r\n".join(out) + "\r\n"


def name(rows, project, purchase, extended):
    return ("IDR_TABLE" + str(rows) + ("P" if project else "") + ("S" if purchase else "")
            + ("E" if extended else ""))


for purchase, extended in itertools.product((False, True), (False, True)):
    for rows, project in ((2, False), (3, False), (3, True), (4, True)):
        with open(name(rows, project, purchase, extended) + ".tbl", "wb") as f:
            f.write(layout(rows, project, purchase, extended).encode("cp932"))

# The supplier panel: the customer panel's name, address and telephone lines, and the order
# type where the customer panel shows the tax and the billing party.
panel = [
    "// 仕入先情報", "// テーブル情報",
    "// テーブルスタイル\t表示行数\tロックカラム数\t垂直スクロールバー\tヘッダ行高さ\tボディ行高さ\tフッタ行高さ",
    "TS_NOHEAD|TS_NOFOOT\t1\t0\t0\t0\t6L\t0", "// ボディ情報",
    "BODY_COL\tCOL0\t0\t0\t1/2W",
]
for key, y in (("NAME1SPACE", "0"), ("NAME2SPACE", "L"), ("ADRESS1SPACE", "2L"),
               ("ADRESS2SPACE", "3L"), ("TELSPACE", "4L"), ("TYPESPACE", "5L")):
    panel.append(f"BODY_CELL\t{key}\tstring\t0\tCS_VCENTER\t0\t0\t\t0\t{y}\tC\tL")
panel.append("BODY_COL\tCOL1\t0\t0\t0")
for key, style, x, y, w in (("NAME1", "CS_VCENTER", "0", "0", "C"),
                            ("NAME2", "CS_VCENTER", "0", "L", "C"),
                            ("ADRESS1", "CS_VCENTER", "0", "2L", "C"),
                            ("ADRESS2", "CS_VCENTER", "0", "3L", "C"),
                            ("TEL", "CS_VCENTER|CS_FIXTEXT", "0", "4L", "3W"),
                            ("TELNO", "CS_VCENTER", "3W", "4L", "8W"),
                            ("FAXSPACE", "CS_VCENTER", "11W", "4L", "1/2W"),
                            ("FAX", "CS_VCENTER|CS_FIXTEXT", "23/2W", "4L", "3W"),
                            ("FAXNO", "CS_VCENTER", "29/2W", "4L", "8W"),
                            ("HACHUTYPE", "CS_VCENTER", "0", "5L", "C")):
    panel.append(f"BODY_CELL\t{key}\tstring\t0\t{style}\t0\t0\t\t{x}\t{y}\t{w}\tL")
with open("IDR_TBL_AITE_S.tbl", "wb") as f:
    f.write(("\r\n".join(panel) + "\r\n").encode("cp932"))
