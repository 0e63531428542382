// The sales slip screen (J6360) by keys alone: the slip's tax as the form shows it, stores it and
// prints it, the delivery note's own settings, the tax codes of a line and the check list.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

class SalesSlipPrintRoad : public ClerkRoad {
 protected:
  // The first word after `label` on the print's lines that hold it, line by line.
  static std::vector<std::string> FirstAfter(const std::string& text, const std::string& label) {
    std::vector<std::string> words;
    for (const auto& figures : FiguresAfter(text, label))
      words.push_back(figures.empty() ? std::string() : figures.front());
    return words;
  }
  static bool Shows(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
  }
  // From the form's first field: a credit sale of 2024/06/03 for `customer`, its header taken as
  // the customer gives it; the keyboard ends on the first line's product code.
  void TypeHeader(const std::string& customer) {
    Type("0", Field("伝　区"));
    Key("Return", Field("売　上　日"));
    Type("20240603", Field("売　上　日"));
    Key("Return", Field("請　求　日"));
    Key("Return", Field("得意先コード"));
    Type(customer, Field("得意先コード"));
    for (const char* next : {"見積番号", "受注番号", "出荷番号", "直送先コード", "先方担当者",
                             "担当者", "部　門", "摘　要", "分類コード", "伝票区分"})
      Key("Return", Field(next));
    Key("Return", Cell("SCODE", 0));
  }
  // Line `row` of `product` and `quantity` typed from its product code; the keyboard ends on
  // its unit cell.
  void TypeLine(int row, const std::string& product, const std::string& quantity) {
    Type(product, Cell("SCODE", row));
    for (const char* next : {"SOUKO", "KU", "IRISU", "HAKOSU", "HINMEI", "SURYO"})
      Key("Return", Cell(next, row));
    Type(quantity, Cell("SURYO", row));
    Key("Return", Cell("TANI", row));
  }
  // From a line's unit cell to the next line's product code.
  void ToNextLine(int row) {
    for (const char* next :
         {"TANKA", "GENTANKA", "ARARI", "RIEKIRITSU", "BIKOU", "HKAKAKU", "NYUKA", "ZEIKUBUN"})
      Key("Return", Cell(next, row));
    Key("Return", Cell("SCODE", row + 1));
  }
  void Register() {
    Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
    Key("Return", Field("伝　区"));
  }
  // A change to the site's masters, which no screen here maintains, made before the client
  // opens the database.
  void ChangeMasters(const std::string& sql) {
    const RunResult result =
        clerk::Run({{"sqlite3", desk().home() + "/nuvo.db", sql}}, std::chrono::seconds(20));
    ASSERT_EQ(result.exitCode, 0) << result.output;
  }
};

// 名古屋支店 (C003) is taxed on the invoice (消費税：請求書一括). Its slip of ノート A4 × 10 (10 %)
// and a case of twelve りんごジュース (8 % reduced): the form shows the tax the slip carries, Alt+T
// takes the keyboard to it (the 10 % rate and its 150); the slip is stored with that tax in its
// tax lines; its delivery note prints the same tax and total, by rate, with the seller chosen in
// 納品書の発行方法 (its settings open to change though no note is printed after registering,
// Alt+G on the print items, End on the last name the company holds, Return walking on to OK and
// pressing it), the product codes and the case count.
TEST_F(SalesSlipPrintRoad, ASlipTaxedOnTheInvoiceShowsStoresAndPrintsOneTax) {
  Open("J6360", Field("伝　区"));
  const std::string dialog = "納品書の発行方法";
  Key("alt+o h", InDialog(dialog, "入力都度の発行(A)"));
  // The print items, which their frame's caption alone names (the report reads no caption).
  const FocusState items = Key("alt+g", InDialog(dialog, ""));
  EXPECT_EQ(items.Get("focus.id"), "19180") << items.Describe();
  EXPECT_EQ(items.Get("focus.text"), "直送先名") << items.Describe();
  EXPECT_EQ(Key("alt+d", InDialog(dialog, "納品書社名(D):")).Get("focus.text"), "印字しない");
  EXPECT_EQ(Key("End", InDialog(dialog, "納品書社名(D):")).Get("focus.text"), "株式会社ヌーボ商事");
  // Return walks on, through the comment and the print items, to OK.
  for (const char* next : {"直送先を宛先にする(E)", "", "", "商品コード(H):", "明細の備考(I):",
                           "明細の備考(新)(J):", "伝票番号(K):", "OK"})
    Key("Return", InDialog(dialog, next));
  Key("Return", Field("伝　区"));

  TypeHeader("C003");
  TypeLine(0, "P006", "10");
  ToNextLine(0);
  Type("P001", Cell("SCODE", 1));
  for (const char* next : {"SOUKO", "KU", "IRISU"})
    Key("Return", Cell(next, 1));
  Type("12", Cell("IRISU", 1));
  Key("Return", Cell("HAKOSU", 1));
  Type("1", Cell("HAKOSU", 1));
  Key("Return", Cell("HINMEI", 1));
  Key("Return", Cell("TANI", 1));
  // The tax block: the rate of the slip's date first, and its tax to correct.
  EXPECT_EQ(Key("alt+t", Field(" 消費税等(T)")).Get("focus.text"), "  10%");
  EXPECT_EQ(Key("Tab", Field("")).Get("focus.id"), "19080");
  EXPECT_EQ(desk().Look().Get("focus.text"), "150");
  Register();

  EXPECT_EQ(SqlOnce("SELECT NDfhTax, NDfhKingaku1 / 10000, NDfhKingaku2 / 10000 FROM NDfh", 1),
            (Rows{{"1", "4380", "380"}}));
  EXPECT_EQ(Sql("SELECT NDfTaxCode, NDfTaxRate * 100 / 10000, NDfSotozei / 10000 FROM NDf"
                " WHERE NDfMkbn = 7 ORDER BY NDfTaxCode"),
            (Rows{{"14", "10", "150"}, {"15", "8", "230"}}));
  Key("alt+o b", Field("伝　区"));
  const std::string note = PrintedText(Key("alt+f p", Field("伝　区")));
  EXPECT_EQ(FirstAfter(note, "消費税合計"), std::vector<std::string>{"380"}) << note;
  EXPECT_EQ(FirstAfter(note, "税込合計"), std::vector<std::string>{"4,760"}) << note;
  EXPECT_TRUE(Shows(note, "4,760 円")) << note;
  EXPECT_EQ(FiguresAfter(note, "8%※"), (Rows{{"2,880", "230"}})) << note;
  EXPECT_TRUE(Shows(note, "株式会社ヌーボ商事")) << note;
  for (const char* line : {"P006", "P001"})
    EXPECT_TRUE(Shows(note, line)) << line << "\n" << note;
  EXPECT_EQ(FiguresAfter(note, "りんごジュース 1L"),
            (Rows{{"※", "12", "1", "12", "本", "240", "2,880"}}))
      << note;
}

// 福岡マート (C004) is taxed per slip; its ボールペン 黒 (P005) is priced with its tax. A slip of
// five of them and ten ノート A4: the note marks the line whose amount holds its tax with ＊ (the
// setting 税込明細に「＊」印, on by default) and says what the mark means beside the comment that
// the amounts are net; the rate's tax holds the line's own.
TEST_F(SalesSlipPrintRoad, ALineThatHoldsItsTaxIsPrintedWithItsMark) {
  ChangeMasters("UPDATE NSmsm SET NSmsmKomi = 1 WHERE NSmsmScd = 'P005'");
  Open("J6360", Field("伝　区"));
  TypeHeader("C004");
  TypeLine(0, "P005", "5");
  ToNextLine(0);
  TypeLine(1, "P006", "10");
  Register();
  EXPECT_EQ(SqlOnce("SELECT NDfMei, NDfKomi, NDfKingaku / 10000, NDfUchizei / 10000 FROM NDf"
                    " WHERE NDfMkbn = 0 ORDER BY NDfEda",
                    2),
            (Rows{{"ボールペン 黒", "1", "500", "45"}, {"ノート A4", "0", "1500", "0"}}));
  Key("alt+o b", Field("伝　区"));
  const std::string note = PrintedText(Key("alt+f p", Field("伝　区")));
  EXPECT_EQ(FiguresAfter(note, "ボールペン 黒"), (Rows{{"＊", "5", "本", "100", "500"}})) << note;
  EXPECT_EQ(FiguresAfter(note, "ノート A4"), (Rows{{"10", "冊", "150", "1,500"}})) << note;
  EXPECT_TRUE(Shows(note, "＊は税込金額")) << note;
  EXPECT_EQ(FiguresAfter(note, "10%"), (Rows{{"1,955", "195"}})) << note;
}

// The tax code the screen puts in a line of 緑茶 500ml (reduced 8 %) is "15", a code of its own
// the company's tax code master does not hold: F8 on it opens the tax codes' reference with the
// code searched and listed (課税売上8%(軽減)), and Enter takes it, the keyboard going on to the
// next line.
TEST_F(SalesSlipPrintRoad, F8OnATaxCodeListsTheCodeTheScreenPutThere) {
  TypeSalesSlip();
  for (const char* next :
       {"TANKA", "GENTANKA", "ARARI", "RIEKIRITSU", "BIKOU", "HKAKAKU", "NYUKA", "ZEIKUBUN"})
    Key("Return", Cell(next, 1));
  EXPECT_EQ(desk().Look().Get("focus.text"), "15");
  Key("F8", Where{});
  const FocusState reference = FocusedOn("検索(F):");
  EXPECT_EQ(reference.Get("window"), "税区分の参照") << reference.Describe();
  EXPECT_EQ(reference.Get("focus.text"), "15") << reference.Describe();
  desk().Picture("the-code-listed");
  // Searched for nothing, the window lists every code a line of the slip's date may carry.
  Key("BackSpace", Where{});
  Type("15", Where{});
  Key("Return", Cell("SCODE", 2));
  Key("Up", Cell("SCODE", 1));
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  EXPECT_EQ(SqlOnce("SELECT NDfTaxCode FROM NDf WHERE NDfMkbn = 0 ORDER BY NDfEda", 2),
            (Rows{{"15"}, {"15"}}));
}

// The screen's check list (操作 → チェックリストの発行) in the checklist's form, printed (印刷(R)):
// the main job's slip of 2024/05/15 with its date, customer and lines, under the period asked.
TEST_F(SalesSlipPrintRoad, TheCheckListPrintsItsSlipsDatesAndCustomers) {
  RunMainJob();
  Open("J6360", Field("伝　区"));
  Key("alt+o l", Where{});
  FocusedOn("売上日(D) 開始");
  Type("20240501", InConditionForm("売上日(D) 開始"));
  Key("alt+r", InConditionForm("印刷(R)"));
  TabTo("条件指示", "OK", 14);
  Key("Return", Where{});
  EXPECT_EQ(FocusedOn("ファイル名(N):").Get("modal"), "印刷");
  const std::string list = PrintedText(Key("Return", Field("伝　区")));
  const Rows slip = Sql("SELECT NDfhDenno, NDfhKingaku1 / 10000 FROM NDfh WHERE NDfhDkbn = 50");
  ASSERT_EQ(slip, (Rows{{"1", "4140"}}));
  // The slip's row: its number, date, customer and amount.
  const Rows rows = FiguresAfter(list, "2024/05/15");
  ASSERT_EQ(rows.size(), 1u) << list;
  ASSERT_GE(rows[0].size(), 4u) << list;
  EXPECT_EQ(Rows{std::vector<std::string>(rows[0].begin(), rows[0].begin() + 4)},
            (Rows{{"C001", "株式会社東京商店", "本店", "4,140"}}))
      << list;
  EXPECT_EQ(FiguresAfter(list, "伝票合計"), (Rows{{"4,140"}})) << list;
  EXPECT_TRUE(Shows(list, "売上年月日 2024/05/01 〜")) << list;
  EXPECT_TRUE(Shows(list, "緑茶 500ml")) << list;
}

}  // namespace
}  // namespace clerk
