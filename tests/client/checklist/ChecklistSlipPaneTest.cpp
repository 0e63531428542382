// The slip pane's display: the header of the shown slip (date, number, kind texts, counterpart,
// totals) and its lines in the screen's grid layout, for each program id on slips registered
// through the sales slip server; and the header's and grid's texts as tables of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "client/checklist/DetailCopyText.h"
#include "client/checklist/SlipDetailGrid.h"
#include "client/checklist/SlipHeaderDisplay.h"
#include "tests/client/checklist/ChecklistFixture.h"

namespace {

using checklist_test::ChecklistFixture;
using j6361::SlipDetailGrid;
using j6361::SlipHeaderDisplay;

class ChecklistSlipPaneTest : public ChecklistFixture {
 protected:
  // Empty and null values both read as "", so a cell without a value compares equal to one with an
  // empty text. Everything else goes through the variant's own text conversion.
  static std::string GridText(j6361::CDownView* pane, const char* key, int32_t row) {
    const com::Variant value = pane->detailGrid().GetCellValue(0, key, row);
    return value.IsEmpty() || value.IsNull() ? std::string() : value.ToText();
  }
};

TEST_F(ChecklistSlipPaneTest, TheShownSlipsHeaderAndLinesOnEachScreen) {
  struct Case {
    const char* programId;
    int16_t kind;
    const char* counterpartLabel;
    const char* counterpartCode;
    bool taxShown;
  };
  // Sales and shipment slips name a customer, C001, and purchase slips a supplier, S001. The
  // labels end in an open bracket because the code and name are separate texts that follow it.
  // Shipment is the one screen that hides the tax.
  const Case cases[] = {{"J6361", 50, "得意先[ ", "C001", true},
                        {"P6361", 10, "仕入先[ ", "S001", true},
                        {"P9461", 30, "出荷先[ ", "C001", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programId);
    const int32_t id = RegisterSlip(c.kind, 20240513);
    ASSERT_NE(id, 0);
    // The approval is written straight to the header before the screen opens, so the slip is
    // loaded as approved. The stamp check at the end of the pass depends on it.
    Execute("UPDATE NDfh SET NDfhCheckDate = 20240520, NDfhCheckUserID = 'yamada' WHERE NDfhID = ?",
            {com::Variant(id)});
    StoreConditions(c.programId, 20240501, 20240531);
    j6361::CJ6361View* view = Open(c.programId);
    ASSERT_NE(view, nullptr);
    j6361::CJ6361Doc* doc = view->GetDocument();
    j6361::CDownView* pane = SlipPaneOf(view);
    // The pane shows the slip of the list's current row. This is asserted because every text below
    // is compared with this slip's data.
    ASSERT_EQ(doc->slip().header.NDfhID, id);
    const SlipHeaderDisplay* header = pane->header();
    ASSERT_NE(header, nullptr);

    // Header texts are fetched by control number. The expected value is taken from the loaded
    // slip, as the number is assigned when the slip is registered.
    EXPECT_EQ(header->Text(1040), std::to_string(doc->slip().header.NDfhDenno));
    // The header spells the date out with year, month and day signs, and pads month and day to two
    // columns: 20240513 gives "2024年 5月13日".
    EXPECT_EQ(header->Text(1038), "2024年 5月13日");
    EXPECT_EQ(header->Text(1044), c.counterpartLabel);
    EXPECT_EQ(header->Text(1042), c.counterpartCode) << "the counterpart looked up";
    EXPECT_FALSE(header->Text(1043).empty());
    // The expected text is made with AmountText itself, so this line proves which amount is shown.
    // The formatting rules are tested on their own in the amounts table further down.
    EXPECT_EQ(header->Text(1019),
              SlipHeaderDisplay::AmountText(doc->slip().header.NDfhKingaku1, true));
    EXPECT_EQ(header->Visible(1022), c.taxShown);
    EXPECT_EQ(header->Visible(1029), c.kind == 50) << "cost only on the sales checklist";

    // The count is asserted before row 0 is read, and it ties the grid to the document's own
    // number of lines.
    ASSERT_EQ(pane->detailGrid().get_RowCount(), doc->detailCount());
    EXPECT_EQ(GridText(pane, "GYONO", 0), "1");
    EXPECT_EQ(GridText(pane, "HINMEI", 0), "緑茶 500ml");
    EXPECT_EQ(GridText(pane, "TANI", 0), "本");
    // The quantity is compared as a number, so the count of decimals in the cell does not matter:
    // "24" and "24.00" are equal here.
    EXPECT_EQ(com::Currency::Text(GridText(pane, "SURYO", 0)), com::Currency::Int(24));
    // The tax column is read only where tax is shown, since asking a layout for a cell it lacks
    // would throw.
    if (c.taxShown) {
      EXPECT_EQ(GridText(pane, "ZEI", 0), "税抜き");
    }
    EXPECT_TRUE(pane->stamp().approved());
    Picture(mainFrame_->widget(), std::string("checklist-slip-pane-") + c.programId + ".png");
    // The close is sent and its events are handled before the frame list is cleared, so the frame
    // ends its work while the fixture still holds it. TakeBoxes empties the collected message
    // boxes, so none is carried into the next case.
    frames_.back()->SendMessage(ui::WM_CLOSE);
    nuvo_test::ProcessEvents();
    TakeBoxes();
    frames_.clear();
  }
}

// Each of the six layouts loads, and a line of every kind fills its cells (a cell the layout
// lacks would throw), with and without the gross-profit right.
TEST_F(ChecklistSlipPaneTest, EveryLayoutTakesLinesOfEveryKind) {
  StoreConditions("J6361", 20240501, 20240531);
  // The screen is opened only for its live grid. No slip is registered, and the lines shown below
  // are built by hand.
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  nuvclient::CNuvTbl2& grid = SlipPaneOf(view)->detailGrid();
  j6361::ChecklistSlip slip;
  for (int16_t kind = 0; kind <= 4; ++kind) {
    // The index equals the line kind, so row n of the grid shows kind n, and a failing row names
    // its kind.
    j6361::ChecklistSlipLine& line = slip.lines[kind];
    line.NDfMkbn = kind;
    line.NDfNSmsmScd.AssignUtf8("P00" + std::to_string(kind));
    line.NDfMei.AssignUtf8("品名");
    line.NDfSuryo = com::Currency::Int(2);
    line.NDfTanka = com::Currency::Int(100);
    line.NDfKingaku = com::Currency::Int(200);
    line.NDfArari = com::Currency::Int(50);
    // Kind 4 gets no pack quantity, and the note flag and the instruction flag sit on one line
    // each, so every cell is filled both with and without a value.
    line.NDfIri = kind == 4 ? 0 : 6;
    line.NDfTaxCode.AssignUtf8("10");
    line.NDfTaxRate = com::Currency::Text("0.1");
    line.NDfFusenFlag = kind == 1 ? 1 : 0;
    line.NDfSiji = kind == 2 ? 1 : 0;
    line.NDfSketa = 2;
    // The remainder gives 0, 1, 2, 0, 1 for the five lines, which covers three settings for the
    // decimals.
    line.NDfTketa = kind % 3;
  }
  // Three screens times two project settings make the six layouts. Each is filled without and with
  // the profit right, which gives twelve passes.
  for (const j6361::Screen screen :
       {j6361::Screen::kSales, j6361::Screen::kPurchase, j6361::Screen::kShipment}) {
    for (const bool project : {false, true}) {
      for (const bool profit : {false, true}) {
        SCOPED_TRACE(std::string(SlipDetailGrid::LayoutName(screen, project)) +
                     (profit ? " profit" : ""));
        // All passes share one grid. InitTable must come first to replace the previous layout,
        // then the row count is set, and only then can FillRows write into five existing rows.
        SlipDetailGrid details(grid, {screen, project, "案件", profit, nullptr, nullptr});
        details.InitTable();
        grid.put_RowCount(5);
        EXPECT_NO_THROW(details.FillRows(slip, 5));
        // Line numbers count from 1, so row index 4 shows "5".
        EXPECT_EQ(GridText(SlipPaneOf(view), "GYONO", 4), "5");
        // Two truth values are compared: on the sales and purchase layouts the cell of the kind 4
        // line must be empty, and on the shipment layout it must hold a text.
        EXPECT_EQ(GridText(SlipPaneOf(view), "URIAGE", 4).empty(),
                  screen != j6361::Screen::kShipment)
            << "a note line has no amount";
        if (screen == j6361::Screen::kSales) {
          EXPECT_EQ(GridText(SlipPaneOf(view), "ARARI", 0).empty(), !profit);
        }
        // The file name does not contain the profit setting, so the picture is taken in one of the
        // two passes; otherwise the second would overwrite the first.
        if (profit)
          Picture(grid.widget(), "checklist-layout-" +
                                     std::string(SlipDetailGrid::LayoutName(screen, project)) +
                                     ".png");
      }
    }
  }
}

TEST(ChecklistSlipTexts, AmountsAndRatesAsTheHeaderShowsThem) {
  struct Case {
    com::Currency value;
    bool limited;
    const char* text;
  };
  // With the limit on, 10,000,000,000 itself still passes, but one more drops to 9,999,999,999,
  // which is below the limit. Negative amounts mirror this. With the limit off the value is
  // printed as it is, and decimals are kept in both cases.
  const Case amounts[] = {
      {com::Currency::Int(10'000'000'000), true, "10,000,000,000"},
      {com::Currency::Int(10'000'000'001), true, "9,999,999,999"},
      {com::Currency::Int(-10'000'000'001), true, "-9,999,999,999"},
      {com::Currency::Int(10'000'000'001), false, "10,000,000,001"},
      {com::Currency::Text("1234.5"), true, "1,234.5"},
  };
  for (const Case& c : amounts) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SlipHeaderDisplay::AmountText(c.value, c.limited), c.text);
  }
  // A rate has one decimal, so 25 becomes "25.0", but zero is a bare "0". Beyond the range it is
  // held at 999.9 with its sign, as 1001 and -1001 show.
  const Case rates[] = {{com::Currency::Int(25), false, "25.0"},
                        {com::Currency(), false, "0"},
                        {com::Currency::Text("12.5"), false, "12.5"},
                        {com::Currency::Int(1001), false, "999.9"},
                        {com::Currency::Int(-1001), false, "-999.9"}};
  for (const Case& c : rates) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SlipHeaderDisplay::RateText(c.value), c.text);
  }
}

TEST(ChecklistSlipTexts, TheCounterpartsName) {
  // The members are std::string because last40 is one, used both as input and as expected text.
  struct Case {
    std::string last, first, shown;
  };
  const std::string last40 = "ああああああああああああああああああああ";  // 40 columns
  // A last name standing alone may fill 40 columns. With a first name it is cut to 30, that is 15
  // wide characters, and a space and the first name follow: 30 + 1 + 3 = 34 columns. Blanks around
  // a name are trimmed, and a first name of one wide blank counts as empty, so no trailing space
  // is left.
  const Case cases[] = {
      {last40, "", last40},
      {last40, "abc", "あああああああああああああああ abc"},  // 30 columns: a character is 2
      {"山田", "太郎", "山田 太郎"},
      {"  山田  ", "　", "山田"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(SlipHeaderDisplay::CounterpartName(c.last, c.first), c.shown);
  }
}

TEST(ChecklistSlipTexts, TheKindTextOfLineOne) {
  SlipHeaderDisplay::Context context;
  // This stands in for the class lookup: 0 gives 掛売 and any other value 現金. That is why classes 5
  // and 6 below read 現金.
  context.slipClassName = [](int16_t value) { return value == 0 ? "掛売" : "現金"; };
  struct Case {
    j6361::Screen screen;
    // On purchase slips kamoku picks the account text, with empty brackets for a value outside 0
    // and 1, and hoho 1 adds 【完成】. On shipment slips hoho picks the whole text, and 0 leaves it
    // empty.
    int16_t denku, kijun, hoho, kamoku;
    int32_t arrival;
    // Shown only in the shipment case with hoho 1, where 42 is padded with blanks on the left.
    int32_t estimate;
    const char* text;
  };
  // On sales slips a kijun of 0 adds nothing about arrival. A nonzero one adds 未着 while there is
  // no date and 着荷日 with the date once there is one. Classes 5 and 6 suppress that part, even when
  // kijun is 1 and a date is present.
  const Case cases[] = {
      {j6361::Screen::kSales, 0, 0, 0, 0, 0, 0, "　伝区[ 掛売 ]"},
      {j6361::Screen::kSales, 0, 1, 0, 0, 0, 0, "　伝区[ 掛売 ]  [ 未着 ]"},
      {j6361::Screen::kSales, 0, 2, 0, 0, 20240105, 0, "　伝区[ 掛売 ]  [ 着荷日 2024年 1月 5日 ]"},
      {j6361::Screen::kSales, 5, 1, 0, 0, 20240105, 0, "　伝区[ 現金 ]"},
      {j6361::Screen::kSales, 6, 2, 0, 0, 0, 0, "　伝区[ 現金 ]"},
      {j6361::Screen::kPurchase, 0, 0, 1, 0, 0, 0, "　仕入科目[ 仕入 ]　伝区[ 掛売 ]　【完成】"},
      {j6361::Screen::kPurchase, 0, 0, 0, 1, 0, 0, "　仕入科目[ 仕入以外 ]　伝区[ 掛売 ]"},
      {j6361::Screen::kPurchase, 0, 0, 0, 2, 0, 0, "　仕入科目[  ]　伝区[ 掛売 ]"},
      {j6361::Screen::kShipment, 0, 0, 1, 0, 0, 42, "　【払出】完成伝票[       42番 ]"},
      {j6361::Screen::kShipment, 0, 0, 2, 0, 0, 0, "　【除却】"},
      {j6361::Screen::kShipment, 0, 0, 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The screen has to be set before the display is built from the context, so every case builds
    // a display of its own.
    context.screen = c.screen;
    const SlipHeaderDisplay display(context);
    j6361::ChecklistSlipHeader header;
    header.NDfhDenku = c.denku;
    header.NDfhKijun = c.kijun;
    header.NDfhHoho = c.hoho;
    header.NDfhKamoku = c.kamoku;
    header.NDfhYmd3 = c.arrival;
    header.NDfhNMithDenno = c.estimate;
    EXPECT_EQ(display.KindText(header), c.text);
  }
}

TEST(ChecklistSlipTexts, TheTaxTextOfALine) {
  struct Case {
    const char* code;
    const char* rate;
    int16_t komi;
    const char* text;
  };
  // The cases fix the order of the tests. The code comes first: F0 gives 免税 although its rate is
  // 0.1 and its komi flag is 1. Then a zero rate gives 非課税, and only after that does the flag
  // choose between 税込み and 税抜き.
  const Case cases[] = {{"H0", "0", 0, "免税"},
                        {"F0", "0.1", 1, "免税"},
                        {"10", "0", 0, "非課税"},
                        {"10", "0.1", 1, "税込み"},
                        {"10", "0.1", 0, "税抜き"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    j6361::ChecklistSlipLine line;
    line.NDfTaxCode.AssignUtf8(c.code);
    line.NDfTaxRate = com::Currency::Text(c.rate);
    line.NDfKomi = c.komi;
    EXPECT_EQ(SlipDetailGrid::TaxText(line), c.text);
  }
}

}  // namespace

namespace {

// A detail line with a value in every member the copy text reads.
j6361::ChecklistSlip CopySlip() {
  j6361::ChecklistSlip slip;
  j6361::ChecklistSlipLine& d = slip.lines[0];
  d.NDfID = 11;
  d.NDfDkbn = 50;
  d.NDfNHedID = 7;
  d.NDfY = 2024;
  d.NDfM = 1;
  d.NDfD = 5;
  d.NDfNSmsmOldID = 3002;
  d.NDfNSmsmScd.AssignUtf8("P002");
  d.NDfMkbn = 0;
  d.NDfNSmsmZkbn = 1;
  d.NDfTax = 2;
  // The rate appears in the sales and purchase texts as 0.08; the shipment text has no field for
  // it.
  d.NDfTaxRate = com::Currency::Text("0.08");
  d.NDfKomi = 0;
  d.NDfTketa = 1;
  d.NDfSketa = 2;
  d.NDfMei.AssignUtf8("緑茶");
  d.NDfKikaku.AssignUtf8("500ml");
  d.NDfNEmsSoOldID = 101;
  d.NDfNEmsCode.AssignUtf8("0000");
  d.NDfIri = 24;
  d.NDfSuryo = com::Currency::Int(3);
  d.NDfTani.AssignUtf8("本");
  d.NDfTanka = com::Currency::Text("1234.5");
  // 3 times 1234.5 is 3703.5, which rounds to 3704. The copy text prints this stored amount.
  d.NDfKingaku = com::Currency::Int(3704);
  d.NDfInputDate = 20240105;
  // Unlike the input date before it, which is copied as 2024/01/05, this value is copied as the
  // plain number 45296.5.
  d.NDfUpdateTime = 45296.5;
  d.NDfFusenFlag = 0;
  return slip;
}

int FieldCount(const std::string& line) {
  // Every field ends in a tab, the last one included, so the number of tabs equals the number of
  // fields. In a text of several lines the fields of all of them would be added up.
  return static_cast<int>(std::count(line.begin(), line.end(), '\t'));
}

TEST(ChecklistSlipTexts, TheCopyTextOfADetailLineByProgram) {
  const j6361::ChecklistSlip slip = CopySlip();
  struct Case {
    j6361::Screen screen;
    int fields;
  };
  // The shipment text is the shortest partly because it leaves out the year, month, day and tax
  // rate (2024, 1, 5 and 0.08) that the other two carry.
  for (const Case& c : {Case{j6361::Screen::kSales, 71}, Case{j6361::Screen::kPurchase, 60},
                        Case{j6361::Screen::kShipment, 35}}) {
    SCOPED_TRACE(c.fields);
    const std::string text = j6361::DetailCopyText(slip, c.screen, 0, 0);
    // Without this assertion a text shorter than three characters would make size() - 3 wrap
    // around, and substr would throw instead of reporting a plain failure.
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text.substr(text.size() - 3), "\t\r\n");
    EXPECT_EQ(FieldCount(text), c.fields);
    // The tabs on both sides make the search match a whole field and not part of a longer one.
    EXPECT_NE(text.find("\t2024/01/05\t"), std::string::npos) << "the input date";
    EXPECT_NE(text.find("\t1234.5\t"), std::string::npos) << "an amount without grouping";
    EXPECT_NE(text.find("\t0\t\t"), std::string::npos) << "no note: the flag, an empty text";
  }
  // The shipment line in full.
  EXPECT_EQ(j6361::DetailCopyText(slip, j6361::Screen::kShipment, 0, 0),
            "11\t50\t7\t3002\tP002\t0\t1\t2\t0\t1\t2\t緑茶\t500ml\t\t\t101\t0000\t0\t24\t0\t3\t本\t"
            "1234.5\t3704\t\t0\t\t0\t\t0\t\t0\t\t2024/01/05\t45296.5\t\r\n");
  // The sales and purchase lines in full.
  EXPECT_EQ(
      j6361::DetailCopyText(slip, j6361::Screen::kSales, 0, 0),
      "11\t50\t7\t2024\t1\t5\t3002\tP002\t0\t1\t2\t0.08\t0\t1\t2\t緑茶\t500ml\t\t\t101\t"
      "0000\t0\t24\t0\t3\t本\t1234.5\t0\t3704\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t"
      "\t0\t\t0\t0\t0\t0\t0\t0\t0\t\t0\t\t0\t\t2024/01/05\t0\t0\t45296.5\t0\t2\t0\t0\t0\t0\t0\t"
      "0\t0\t\r\n");
  // Here the amount 3704 directly follows the unit price 1234.5, while the sales text has another
  // field between them.
  EXPECT_EQ(j6361::DetailCopyText(slip, j6361::Screen::kPurchase, 0, 0),
            "11\t50\t7\t2024\t1\t5\t3002\tP002\t0\t1\t2\t0.08\t0\t1\t2\t緑茶\t500ml\t\t\t101\t"
            "0000\t0\t24\t0\t3\t本\t1234.5\t3704\t\t0\t0\t0\t0\t0\t0\t0\t\t0\t\t0\t0\t0\t0\t0\t0\t"
            "0\t\t0\t\t0\t\t2024/01/05\t0\t0\t45296.5\t2\t0\t0\t0\t0\t\r\n");
  // A selection of two lines gives two lines; a crossed one nothing.
  const std::string two = j6361::DetailCopyText(slip, j6361::Screen::kSales, 0, 1);
  EXPECT_EQ(std::count(two.begin(), two.end(), '\n'), 2);
  EXPECT_EQ(j6361::DetailCopyText(slip, j6361::Screen::kSales, 1, 0), "");
}

}  // namespace
