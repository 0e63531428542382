// Units of the shipment form's display, with slips loaded and the form's state set by code (what a
// clerk's keys make of them is J9460FreeSlipKeys and the clerk suite): the controls on the screen
// font, the detail grid with its 200 numbered lines in each layout, a loaded slip in every block
// and the form emptied for a new slip, the cell texts and formats of the lines, the commands'
// enabling, the host records of the context menu and the result, and the refusals of the host's
// messages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/common/DeliveryNoteSettings.h"
#include "client/common/NouhinDlg.h"
#include "client/common/Utility.h"
#include "client/shipment/CommandStates.h"
#include "client/shipment/DetailGridDisplay.h"
#include "client/shipment/HostLink.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/SlipCommands.h"
#include "client/shipment/SlipNumberPicks.h"
#include "client/shipment/TaxRates.h"
#include "client/slipkit/StickyNoteTips.h"
#include "client/slipkit/ToolsText.h"
#include "host/BookCheck.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Messages.h"
#include "platform/ui/UserProfile.h"
#include "platform/win/Profile.h"
#include "tests/client/shipment/ShipmentFormFixture.h"
#include "tests/support/GridCellText.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;

// Reads a cell of area 0 as text. A cell that holds no value comes back as an empty variant and is
// turned into "", so a test can compare a cleared cell and a blank one in the same way.
std::string CellText(nuvclient::CNuvTbl2& grid, const char* key, int32_t row) {
  const com::Variant value = grid.GetCellValue(0, key, row);
  return value.IsEmpty() ? std::string() : value.ToText();
}

// A goods line as a load leaves it: product, code, name, quantity and prices.
void GoodsLine(j9460::ShipmentSlipLine& line, int32_t product, const char* code) {
  // The product id is what makes a line count as used: the display leaves a line whose id is 0
  // alone, so each test line needs a value other than 0 here.
  line.NSykdNSmsmOldID = product;
  line.NSykdMkbn = 0;
  line.NSykdNSmsmScd.AssignUtf8(code);
  line.NSykdMei.AssignUtf8("ボールペン黒");
  // The figures of the line agree with each other: 5 pieces at 120 give the amount 600, and 600
  // less the cost of 400 leaves the gross profit of 200. The totals tests rely on these sums.
  line.NSykdSuryo = Currency::Text("5");
  line.NSykdTani.AssignUtf8("本");
  line.NSykdTanka = Currency::Text("120");
  line.NSykdKingaku = Currency::Text("600");
  line.NSykdGenka = Currency::Text("400");
  line.NSykdArari = Currency::Text("200");
  line.NSykdTaxCode.AssignUtf8("10");
  line.NSykdTaxRate = Currency::Text("0.1");
}

class J9460FormTest : public shipment_test::ShipmentFormFixture {
 protected:
  // A slip as the document leaves it after loading a stored one.
  static void FillStoredSlip(j9460::CJ9460Doc& doc) {
    // A reference into the document's own slip, so the values land there directly. The controls
    // show nothing of them until ShowLoadedSlip is called.
    j9460::ShipmentSlipHeader& h = doc.Slip().header;
    h.NSykhID = 77;
    h.NSykhYmd1 = 20240510;
    h.NSykhDenno = 1042;
    h.NSykhNTmsmTcd.AssignUtf8("000123");
    h.NSykhMatchPersonLastName.AssignUtf8("株式会社みなと商事");
    h.NSykhContactAddress1.AssignUtf8("横浜市中区本町1-1");
    h.NSykhContactTel.AssignUtf8("045-000-1111");
    h.NSykhNTmsm3Tcd.AssignUtf8("000900");
    h.NSykhMatch3PersonLastName.AssignUtf8("みなと商事 倉庫");
    h.NSykhEmployeeCode.AssignUtf8("00007");
    h.NSykhMatch2PersonName.AssignUtf8("山田 太郎");
    h.NSykhTanmei.AssignUtf8("佐藤様");
    // Method 2 is the one the customer block words as 納品書毎. A method without a wording, such as 4,
    // leaves that cell empty.
    h.NSykhTax = 2;
    // The customer's id and the billing destination's id differ on purpose. With equal ids the
    // customer bills itself, and the block shows neither the destination nor its label.
    h.NSykhLink1OldID = 1001;
    h.NSykhNTmsmOcdOldID = 1002;
    h.NSykhNTmsmOcd.AssignUtf8("000200");
    h.NSykhTekmei.AssignUtf8("5月分");
    // The one line to be shipped.
    h.NSykhKingaku1 = Currency::Text("600");
    GoodsLine(doc.Slip().lines[0], 11, "A-100");
    GoodsLine(doc.Slip().lines[1], 12, "A-200");
    // Instruction 9 takes the second line out of the shipment. That is why the header amount above
    // is 600 and not the 1200 of both lines together.
    doc.Slip().lines[1].NsykdSiji = 9;
  }
};

// Checks the form just after opening, before a slip is loaded: no message box, the full grid, the
// totals at zero and the positions of a few controls in relation to each other.
TEST_F(J9460FormTest, TheFormOpensWithTwoHundredNumberedLinesAndItsControlsOnTheFont) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(TakeBoxes().empty());
  nuvclient::CNuvTbl2& grid = view->controls().gridDetail;
  EXPECT_EQ(grid.get_RowCount(), 200);
  // Rows count from 0 while the printed numbers count from 1, so the last row, 199, shows 200.
  EXPECT_EQ(CellText(grid, "GYONO", 0), "1");
  EXPECT_EQ(CellText(grid, "GYONO", 199), "200");
  EXPECT_EQ(view->gridLayout(), 2);
  EXPECT_EQ(view->controls().total(1051).GetWindowText(), "0");
  EXPECT_EQ(view->controls().btnRegister.GetWindowText(), "登録(&S)");
  // The register button lies right of the order number's reference, both on the font's grid.
  ui::CRect registerRect;
  ui::CRect orderRect;
  // Both rectangles come back in screen coordinates, so they can be compared although each control
  // is placed within the form.
  view->controls().btnRegister.GetWindowRect(&registerRect);
  view->controls().btnOrderRef.GetWindowRect(&orderRect);
  EXPECT_GT(registerRect.left, orderRect.right);
  // The tax row below the grid: the box as high as the edit beside it, both inside the form.
  ui::CRect client;
  ui::CRect box;
  ui::CRect edit;
  view->GetClientRect(&client);
  // GetClientRect gives coordinates relative to the view, while GetWindowRect gives screen
  // coordinates. Without this conversion the two bottom edges compared below would be measured
  // from different origins.
  view->ClientToScreen(&client);
  view->controls().comboTax.GetWindowRect(&box);
  view->controls().editTaxAmount.GetWindowRect(&edit);
  EXPECT_EQ(box.Height(), edit.Height());
  EXPECT_EQ(box.top, edit.top);
  EXPECT_LT(box.bottom, client.bottom);
  EXPECT_LT(edit.bottom, client.bottom);
  SavePicture("j9460-form-empty");
}

// Walks one form through its whole cycle of opened, loaded and reset. The caption check runs at
// both ends, so a label left behind by the loaded customer would be noticed.
TEST_F(J9460FormTest, ALoadedSlipShowsEveryBlockAndTheResetEmptiesFormAndDocument) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  j9460::FormControls& f = view->controls();
  // What a caption cell of the customer block shows: the text written into it, else its
  // layout's caption. None stands in the block before a customer does.
  const auto noCaptions = [&](const char* when) {
    for (const char* key : {"TEL", "FAX", "ZEIH", "SEIKYUH"}) {
      // A caption can come from two places. Text written into the cell wins; only when there is
      // none does the layout's fixed text count. Looking at the value alone would miss a caption
      // that is built into the layout.
      const std::string written = CellText(f.gridPartner, key, 0);
      EXPECT_EQ(written.empty() ? f.gridPartner.GetCellAttr(0, key, ui::kAttrFixedText, 0).ToText()
                                : written,
                "")
          << when << ": " << key;
    }
  };
  noCaptions("opened");
  // The slip is filled first, then saved, then shown. ShowLoadedSlip draws from the document, so
  // anything set after it would not reach the controls.
  FillStoredSlip(*doc);
  doc->slip().SaveSlip();
  view->ShowLoadedSlip();
  EXPECT_EQ(f.editSlipNo.GetWindowText(), "1042");
  EXPECT_EQ(f.editCustomer.GetWindowText(), "000123");
  EXPECT_EQ(f.editDirectDest.GetWindowText(), "000900");
  EXPECT_EQ(f.capStaffName.GetWindowText(), "山田 太郎");
  EXPECT_EQ(f.editContact.GetWindowText(), "佐藤様");
  EXPECT_EQ(CellText(f.gridPartner, "ZEI", 0), "納品書毎");
  EXPECT_EQ(CellText(f.gridPartner, "SEIKYU", 0), "000200");
  EXPECT_EQ(CellText(f.gridPartner, "NAME1", 0), "株式会社みなと商事");
  EXPECT_EQ(CellText(f.gridPartner, "TELNO", 0), "045-000-1111");
  EXPECT_EQ(CellText(f.gridDirectDest, "NAME1", 0), "みなと商事 倉庫");
  EXPECT_EQ(CellText(f.gridDetail, "SCODE", 0), "A-100");
  EXPECT_EQ(CellText(f.gridDetail, "SCODE", 1), "A-200");
  // The expected text starts with a blank, which is part of the wording of the instruction and has
  // to match.
  EXPECT_EQ(CellText(f.gridDetail, "SIJI", 1), " 未");
  EXPECT_EQ(CellText(f.gridDetail, "GYONO", 199), "200");
  // A line not to be shipped (instruction 9) does not count.
  EXPECT_EQ(f.total(1051).GetWindowText(), "1");
  EXPECT_EQ(f.total(1053).GetWindowText(), "600");
  // The cost and the gross profit from the lines, as their cells show them.
  EXPECT_EQ(f.total(1059).GetWindowText(), "400");
  EXPECT_EQ(f.total(1061).GetWindowText(), "200");
  SavePicture("j9460-form-loaded");

  // The reset has to clear the document and the controls together, and it must leave the document
  // unmodified, so that an empty new slip does not count as a change.
  view->ResetForm();
  EXPECT_EQ(doc->Slip().lines[0].NSykdNSmsmOldID, 0);
  EXPECT_EQ(doc->Slip().header.NSykhDenno, 0);
  EXPECT_FALSE(doc->IsModified());
  // A new slip shows the automatic numbering caption in place of a number. The two blanks at its
  // end belong to the text.
  EXPECT_EQ(f.editSlipNo.GetWindowText(), "自 動  ");
  for (nuvclient::CStaticEx* edit : {&f.editCustomer, &f.editDirectDest})
    EXPECT_EQ(edit->GetWindowText(), "");
  EXPECT_EQ(f.capStaffName.GetWindowText(), "");
  EXPECT_EQ(CellText(f.gridPartner, "NAME1", 0), "");
  EXPECT_EQ(CellText(f.gridPartner, "ZEI", 0), "");
  EXPECT_EQ(f.editContact.GetWindowText(), "");
  EXPECT_EQ(CellText(f.gridDirectDest, "NAME1", 0), "");
  EXPECT_EQ(CellText(f.gridDetail, "SCODE", 0), "");
  // The line numbers outlive the reset although the goods on the lines are gone, because they
  // belong to the grid and not to the slip.
  EXPECT_EQ(CellText(f.gridDetail, "GYONO", 0), "1");
  EXPECT_EQ(f.total(1051).GetWindowText(), "0");
  // While this flag is off the grid shows no line contents, even for a line that has a product, so
  // the reset must take it back along with the customer.
  EXPECT_FALSE(view->grid().customerValid());
  noCaptions("reset");
}

// Opens a fresh form for each case and loads the narrow and then the wide variant of the layout
// into it, with a slip already on show.
TEST_F(J9460FormTest, EachDetailLayoutLoadsWithAndWithoutTheExpansionItems) {
  const struct {
    // Tells whether a project class has to be in the database before the form opens, which is the
    // case for the layouts whose names end in "p".
    bool projects;
    int32_t lines;
    const char* name;
  } cases[] = {{false, 2, "2"}, {false, 3, "3"}, {true, 3, "3p"}, {true, 4, "4p"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The class stays in the table once it is inserted, so the cases without projects have to come
    // first. The NOT EXISTS lets the fourth case run the same statement without adding a second
    // row.
    if (c.projects)
      Execute(
          "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
          "SELECT '1', '案件', 8, 1 WHERE NOT EXISTS (SELECT 1 FROM PjClass WHERE "
          "PjClassCode = '1')");
    j9460::CJ9460View* view = Open();
    ASSERT_NE(view, nullptr);
    FillStoredSlip(*view->GetDocument());
    view->ShowLoadedSlip();
    for (const bool wide : {false, true}) {
      // The slip is not shown again after this call. The two checks that follow therefore prove
      // that loading a layout itself puts the line numbers and the goods back into the grid.
      ASSERT_TRUE(view->LoadDetailLayout(c.lines, wide));
      EXPECT_EQ(CellText(view->controls().gridDetail, "GYONO", 199), "200");
      EXPECT_EQ(CellText(view->controls().gridDetail, "SCODE", 0), "A-100");
      // The instruction's text has a place of its own beside the unit; the line kind is an
      // edit-only cell that is never drawn over the line number.
      nuvclient::CNuvTbl2& grid = view->controls().gridDetail;
      int32_t l = 0, t = 0, r = 0, b = 0;
      ASSERT_TRUE(grid.GetCellRect(0, "SIJI", 0, &l, &t, &r, &b));
      EXPECT_GT(r - l, 0);
      EXPECT_GT(b - t, 0);
      int32_t ul = 0, ut = 0, ur = 0, ub = 0;
      ASSERT_TRUE(grid.GetCellRect(0, "TANI", 0, &ul, &ut, &ur, &ub));
      // The unit's left edge must not lie before the instruction's right edge. Together with the
      // equal tops below, this means the two cells stand side by side and do not overlap.
      EXPECT_GE(ul, r) << "the unit lies beside the instruction";
      EXPECT_EQ(ut, t);
      int32_t ml = 0, mt = 0, mr = 0, mb = 0;
      // A layout may report no rectangle for this cell at all, which is fine. If it does report
      // one, its width times its height must be 0, so that nothing of it can be drawn.
      if (grid.GetCellRect(0, "MASTER", 0, &ml, &mt, &mr, &mb)) {
        EXPECT_EQ((mr - ml) * (mb - mt), 0);
      }
      // The picture's name joins the case and the variant: the three line project layout gives
      // "j9460-layout-3p" and, when wide, "j9460-layout-3pe".
      SavePicture(std::string("j9460-layout-") + c.name + (wide ? "e" : ""));
    }
    view->GetDocument()->slip().SaveSlip();
    // The form is closed and the pending events are run before the next case, so that the next
    // Open starts with a new form and reads the project class afresh.
    frames_.back()->SendMessage(ui::WM_CLOSE);
    ProcessEvents();
  }
}

// The project layouts show the project class's name over the project cell and a line's code
// in it whole: the longest name the class holds and the longest code the cell takes.
TEST_F(J9460FormTest, TheProjectCaptionAndCodeShowWholeInEachProjectLayout) {
  // The class is inserted before the form opens and allows codes of 14 characters. The code given
  // to the first line below has exactly 14, the longest that is permitted.
  Execute(
      "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
      "VALUES ('1', 'プロジェクト', 14, 0)");
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  FillStoredSlip(*view->GetDocument());
  view->GetDocument()->Slip().lines[0].NSykdPj1Code.AssignUtf8("12345678901234");
  view->ShowLoadedSlip();
  nuvclient::CNuvTbl2& grid = view->controls().gridDetail;
  for (const int32_t lines : {3, 4}) {
    for (const bool wide : {false, true}) {
      const std::string name = std::to_string(lines) + "p" + (wide ? "e" : "");
      SCOPED_TRACE(name);
      ASSERT_TRUE(view->LoadDetailLayout(lines, wide));
      // Each entry names an area, a cell key and the text expected there, so the caption over the
      // column and the code in the line go through the same two checks.
      for (const nuvo_test::CellText& c : nuvo_test::kLongestProjectTexts) {
        SCOPED_TRACE(c.key);
        // Area 1 carries its text as a fixed text attribute, while the line area holds it as a
        // cell value. Each has to be read in its own way.
        const com::Variant value = c.area == 1 ? grid.GetCellAttr(1, c.key, ui::kAttrFixedText, 0)
                                               : grid.GetCellValue(0, c.key, 0);
        EXPECT_EQ(value.IsEmpty() ? std::string() : value.ToText(), c.text);
        // An overrun of 0 or less means that the drawn text fits its cell. The comparison above
        // cannot tell this, as a cell returns its whole text even when part of it is cut off on
        // the screen.
        EXPECT_LE(nuvo_test::TextOverrun(grid, c, 0), 0);
      }
      SavePicture("j9460-project-layout-" + name);
    }
  }
}

// Each case starts from the same goods line, changes only what it is about, shows the line again
// and reads one cell. The order of the cases therefore does not matter.
TEST_F(J9460FormTest, TheCellTextsOfALineFollowItsTaxInstructionAndAcceptance) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  const struct {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing. A case that
    // needed a local variable would call for std::function.
    void (*setUp)(j9460::ShipmentSlipLine&);
    const char* key;
    const char* text;
  } cases[] = {
      {"exempt F0", [](auto& l) { l.NSykdTaxCode.AssignUtf8("F0"); }, "ZEI", "免税"},
      {"exempt H0 at a rate",
       [](auto& l) {
         // The rate stays at 0.1, so only the code can make this line exempt. It shows that the
         // code is looked at before the rate.
         l.NSykdTaxCode.AssignUtf8("H0");
         l.NSykdTaxRate = Currency::Text("0.1");
       },
       "ZEI", "免税"},
      {"rate 0", [](auto& l) { l.NSykdTaxRate = Currency(); }, "ZEI", "非課税"},
      {"included", [](auto& l) { l.NSykdKomi = 1; }, "ZEI", "税込み"},
      {"on top", [](auto& l) { l.NSykdKomi = 0; }, "ZEI", "税抜き"},
      {"arrival mark", [](auto& l) { l.NSykdMark = 1; }, "NYUKA", "*"},
      {"no arrival mark", [](auto& l) { l.NSykdMark = 0; }, "NYUKA", ""},
      {"discount unit",
       [](auto& l) {
         // A line of kind 3 shows the unit it carries, so the text set here must come back
         // unchanged.
         l.NSykdMkbn = 3;
         l.NSykdTani.AssignUtf8("％ﾚｽ");
       },
       "TANI", "％ﾚｽ"},
      {"accepted in full", [](auto& l) { l.NSykdRuikei = Currency::Text("5"); }, "SIJI", " 検収"},
      {"accepted in part", [](auto& l) { l.NSykdRuikei = Currency::Text("2"); }, "SIJI", "2"},
      {"not accepted", [](auto& l) { l.NSykdRuikei = Currency(); }, "SIJI", ""},
      {"instruction all", [](auto& l) { l.NsykdSiji = 1; }, "SIJI", " 全数"},
      {"instruction part", [](auto& l) { l.NsykdSiji = 2; }, "SHUKKA", "2"},
      {"instruction none over acceptance",
       [](auto& l) {
         // With 5 pieces on the line, 5 accepted alone would show 検収, 2 would show "2" and none
         // would show nothing. Here the instruction 9 is set as well and wins over the full
         // acceptance.
         l.NSykdRuikei = Currency::Text("5");
         l.NsykdSiji = 9;
       },
       "SIJI", " 未"},
      {"instruction none code", [](auto& l) { l.NsykdSiji = 9; }, "SHUKKA", "0"},
      {"amount line accepted",
       [](auto& l) {
         // For a line of kind 1 the flag settles the acceptance. No accepted quantity is set here,
         // and the cell still shows the line as accepted.
         l.NSykdMkbn = 1;
         l.NSykdSumiFlg = 1;
       },
       "SIJI", " 検収"},
  };
  // Must be set before any line is shown. Without a valid customer ShowDetailLines leaves the
  // cells empty, as the end of this test checks.
  view->grid().SetCustomerValid(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    j9460::ShipmentSlipLine& line = doc->Slip().lines[3];
    // Starting from a blank line keeps the settings of one case out of the next. Otherwise the
    // accepted quantity of 5 would still be there when a later case sets only the instruction.
    line = j9460::ShipmentSlipLine{};
    GoodsLine(line, 21, "B-1");
    c.setUp(line);
    // The cells of the row are emptied before it is shown, and SIJI by a call of its own. A text
    // left over from the case before could otherwise pass for the result of this one.
    view->grid().ClearLineCells(3);
    view->controls().gridDetail.SetCellValue(0, "SIJI", 3, com::Variant());
    view->grid().ShowDetailLines(3);
    EXPECT_EQ(CellText(view->controls().gridDetail, c.key, 3), c.text);
  }
  // A line without a product keeps its cells; no valid customer shows nothing.
  doc->Slip().lines[4] = j9460::ShipmentSlipLine{};
  view->grid().ShowDetailLines(4);
  EXPECT_EQ(CellText(view->controls().gridDetail, "ZEI", 4), "");
  view->grid().SetCustomerValid(false);
  // This line has a product, unlike the one before it, so only the missing customer can be the
  // reason that nothing is shown.
  GoodsLine(doc->Slip().lines[5], 22, "B-2");
  view->grid().ShowDetailLines(5);
  EXPECT_EQ(CellText(view->controls().gridDetail, "SCODE", 5), "");
  doc->slip().SaveSlip();
}

// Formats are set for a single row from four values of its line. The cases vary these values and
// read back the style and the limit of one cell.
TEST_F(J9460FormTest, CellFormatsFollowTheLinesDigitsAndCostsStayAboveZeroUnlessOutsideStock) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  using D = j9460::DetailGridDisplay;
  const struct {
    const char* name;
    // The kind, the decimals of the quantity, the decimals of the price, and the mark of a product
    // outside the stock. All four are written in every case, so nothing carries over on the shared
    // row.
    int16_t kind, quantityDigits, priceDigits, zkbn;
    const char* key;
    int32_t style;  // -1: the layout's own (unchanged)
    // The limit is read back as text. It can shrink when decimals are added: TANKA allows 11 with
    // no decimals but 10 with two.
    const char* limit;
  } cases[] = {
      {"quantity 0", 0, 0, 0, 0, "SURYO", D::kAmountStyle, "9"},
      {"quantity 1", 0, 1, 0, 0, "SURYO", D::kAmountStyle + D::kOneDecimal, "9"},
      {"quantity 2", 0, 2, 0, 0, "SURYO", 0x05220020, "9"},
      {"quantity 3", 0, 3, 0, 0, "SURYO", 0x05240020, "9"},
      {"price 0", 0, 0, 0, 0, "TANKA", 0x05000020, "11"},
      {"price 1", 0, 0, 1, 0, "BAITANKA", 0x05210020, "11"},
      {"price 2", 0, 0, 2, 0, "TANKA", 0x05220020, "10"},
      {"cost bound", 0, 0, 0, 0, "GENTANKA", 0x07000020, "11"},
      {"list price bound", 0, 0, 2, 0, "HKAKAKU", 0x07220020, "9"},
      {"outside stock cost", 0, 0, 0, 1, "GENTANKA", 0x05000020, "11"},
      {"discount rate", 3, 2, 2, 0, "SURYO", 0x05210020, "5"},
      {"discount amount", 3, 2, 2, 0, "URIAGE", 0x05000020, "13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    j9460::ShipmentSlipLine& line = doc->Slip().lines[7];
    // For kind 3 the line's own digits are ignored. Both are given as 2, yet SURYO gets the one
    // decimal style 0x05210020 with a limit of 5, and URIAGE gets the style without decimals.
    line.NSykdMkbn = c.kind;
    line.NSykdSketa = c.quantityDigits;
    line.NSykdTketa = c.priceDigits;
    line.NSykdNSmsmZkbn = c.zkbn;
    view->grid().ApplyLineCellFormats(7);
    nuvclient::CNuvTbl2& grid = view->controls().gridDetail;
    // The cost cell shows the bound in a single bit: 0x07000020 for a normal product, and
    // 0x05000020, without the 0x02000000, for one outside the stock.
    EXPECT_EQ(grid.GetCellAttr(0, c.key, ui::kAttrExStyle, 7).ToI4(), c.style);
    EXPECT_EQ(grid.GetCellAttr(0, c.key, ui::kAttrLimit, 7).ToText(), c.limit);
  }
  doc->slip().SaveSlip();
}

// Builds a display of its own over the form's grid, so that the tax codes come from this test and
// not from the database.
TEST_F(J9460FormTest, AReducedRateLineColoursItsTaxCellsWithTheHighlight) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  nuvtools::TaxCodeRecord reduced;
  reduced.TaxRateCode = "18";
  reduced.TaxRateRate = Currency::Text("0.08");
  reduced.TaxRateReducedFlg = 1;
  // A copy of the reduced record in which the code, the rate and the flag are then replaced. A
  // field added to one record thus holds for both.
  nuvtools::TaxCodeRecord standard = reduced;
  standard.TaxRateCode = "10";
  standard.TaxRateRate = Currency::Text("0.1");
  standard.TaxRateReducedFlg = 0;
  // The display gets at these records through a callback that returns a view of them and not a
  // copy, so the vector has to stay alive and unchanged as long as the display is used.
  const std::vector<nuvtools::TaxCodeRecord> codes = {reduced, standard};
  nuvclient::CNuvTbl2& grid = view->controls().gridDetail;
  bool customerValid = true;
  j9460::DetailGridDisplay display({grid,
                                    view->GetDocument()->slip(),
                                    [&] { return std::span<const nuvtools::TaxCodeRecord>(codes); },
                                    {},
                                    {},
                                    {},
                                    {},
                                    {},
                                    {},
                                    customerValid});
  // A reduced code gives the same colour, 36, for both attributes, 10 and 13. The standard code
  // gives 7 for the one and 8 for the other. Each case has its own row, so no colour is left over
  // from another.
  const struct {
    int32_t row;
    const char* code;
    int32_t attr;
    int32_t colour;
  } cases[] = {{0, "18", 10, 36}, {1, "18", 13, 36}, {2, "10", 10, 7}, {3, "10", 13, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " row " + std::to_string(c.row));
    display.ColourTaxCells(c.row, c.code);
    // The four cells are coloured together. If one were missed, the tax part of the line would
    // show two colours.
    for (const char* key : {"ZEIKUBUN", "ZEI", "ZEIDUMMY", "ZEIDUMMY2"})
      EXPECT_EQ(grid.GetCellAttr(0, key, c.attr, c.row).ToI4(),
                static_cast<int32_t>(ui::UserProfile::Color(c.colour)))
          << key;
  }
}

TEST(ShipmentCommandStates, OnlyACommandWithAHandlerIsOffered) {
  const struct {
    ui::UINT command;
    bool enabled;
  } cases[] = {{32801, true}, {32794, true}, {32802, true},
               {57606, true}, {32784, true}, {32792, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // The state is the default one, that of a new slip. Command 32802 has no rule in the enabling
    // table, as the next test shows, and is still enabled here.
    EXPECT_EQ(j9460::CommandStates::Enabled(c.command, j9460::FormState{}), c.enabled);
  }
}

// Many rows come in pairs that differ in one condition, so that each condition of a rule is shown
// to matter by itself.
TEST(ShipmentCommandStates, TheEnablingTableOverTheFormsStates) {
  using S = j9460::FormState;
  // Builds a state from the defaults and applies one change to it, so a row of the table names
  // only what differs from a new slip.
  const auto with = [](auto change) {
    S s;
    change(s);
    return s;
  };
  const struct {
    const char* name;
    S state;
    ui::UINT command;
    // There are three outcomes: enabled, disabled, and no value when the table has no rule for the
    // command. The last is not the same as disabled.
    std::optional<bool> enabled;
  } cases[] = {
      {"register on a new slip", S{}, 32779, true},
      {"register read-only", with([](S& s) { s.readOnly = true; }), 32779, false},
      {"register frozen", with([](S& s) { s.frozen = true; }), 32779, false},
      {"print a new slip", S{}, 32818, false},
      {"print a stored slip with a condition", with([](S& s) {
         // Printing needs both settings. The next row keeps the stored slip but drops the
         // condition, and the command is refused.
         s.storedSlip = true;
         s.conditionClass = 1;
       }),
       32818, true},
      {"print a stored slip without a condition", with([](S& s) { s.storedSlip = true; }), 32818,
       false},
      {"insert over rows", with([](S& s) { s.singleRowSelection = false; }), 32808, false},
      {"find in called mode", with([](S& s) { s.calledMode = true; }), 32786, false},
      {"next slip", S{}, 32814, true},
      {"sticky note without a link", with([](S& s) { s.noteAllowed = true; }), 32815, false},
      {"sticky note", with([](S& s) {
         // The note needs the permission, a linked customer and a suitable edit mode. The row
         // before lacks the link, and the row after differs from this one only in its mode, 2 in
         // place of 6.
         s.noteAllowed = true;
         s.link1 = 5;
         s.editMode = 6;
       }),
       32815, true},
      {"sticky note while editing taken over", with([](S& s) {
         s.noteAllowed = true;
         s.link1 = 5;
         s.editMode = 2;
       }),
       32815, false},
      {"delete a stored slip", with([](S& s) { s.storedSlip = true; }), 32790, true},
      {"copy a slip in called mode", with([](S& s) {
         s.storedSlip = true;
         s.calledMode = true;
       }),
       32791, false},
      {"copy the previous slip's lines on row 0", with([](S& s) { s.currentRow = 0; }), 32795,
       true},
      {"copy the previous slip's lines over a used line", with([](S& s) {
         // The same row 0 as in the case before, but with one line in use. Copying lines in is
         // refused then, as it is offered only while the slip has none.
         s.currentRow = 0;
         s.usedLineCount = 1;
       }),
       32795, false},
      {"stock on the quantity", with([](S& s) {
         // The row is not marked as used, so the stock can be asked for on a line that is still
         // empty.
         s.currentItem = 40;
         s.currentRow = 2;
       }),
       32796, true},
      {"rate on the selling unit price", with([](S& s) {
         // Item 44 is refused, while item 42 in the next case passes with the same row and the
         // same used line. The two cases also ask for different commands, 32797 and 32799.
         s.currentItem = 44;
         s.currentRow = 2;
         s.rowUsed = true;
       }),
       32797, false},
      {"rate on the unit price", with([](S& s) {
         s.currentItem = 42;
         s.currentRow = 2;
         s.rowUsed = true;
       }),
       32799, true},
      {"discount back-calculation", with([](S& s) {
         // Only the kind of the line differs between this case and the next: kind 3 allows the
         // back-calculation and kind 1 does not.
         s.currentItem = 45;
         s.currentRow = 2;
         s.rowUsed = true;
         s.rowKind = 3;
       }),
       32798, true},
      {"discount back-calculation on an amount line", with([](S& s) {
         s.currentItem = 45;
         s.currentRow = 2;
         s.rowUsed = true;
         s.rowKind = 1;
       }),
       32798, false},
      {"set products on an empty product code", with([](S& s) {
         // The one combination that is allowed: the product code item on an unused line of an open
         // slip. Each of the three cases that follow breaks one of these conditions.
         s.currentItem = 31;
         s.currentRow = 4;
       }),
       32793, true},
      {"set products over a line's product code", with([](S& s) {
         s.currentItem = 31;
         s.currentRow = 4;
         s.rowUsed = true;
       }),
       32793, false},
      {"set products on the quantity", with([](S& s) {
         s.currentItem = 40;
         s.currentRow = 4;
       }),
       32793, false},
      {"set products on a locked slip", with([](S& s) {
         s.currentItem = 31;
         s.currentRow = 4;
         s.readOnly = true;
       }),
       32793, false},
      {"close has no rule", S{}, 32802, std::nullopt},
      {"select all has no rule", S{}, 32805, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The comparison is between optional values, so a missing rule does not pass as false, nor
    // false as a missing rule.
    EXPECT_EQ(j9460::CommandStates::Rule(c.command, c.state), c.enabled);
  }
  // A command whose handler this screen does not have yet stays disabled.
  EXPECT_FALSE(j9460::CommandStates::Enabled(32796, S{}));
  EXPECT_TRUE(j9460::CommandStates::Enabled(32779, S{}));
  EXPECT_TRUE(j9460::CommandStates::Enabled(32802, S{}));
}

// A host frame that keeps copies of the records it is sent.
class RecordingHost : public ui::CWnd {
 public:
  RecordingHost() {
    OnMessage(ui::kMsgContextMenu, [this](ui::WPARAM wParam, ui::LPARAM) -> ui::LRESULT {
      // The record arrives as a pointer in wParam and is copied while the message is being
      // handled, so that the test can look at it after the link has returned.
      menu = *reinterpret_cast<const ui::HostMenuRecord*>(wParam);
      // The names are pointers inside the record, and copying the record does not copy their text.
      // They are turned into strings at once; an entry without a name is noted as "-".
      for (int32_t i = 0; i < menu.count; ++i)
        names.push_back(menu.entries[i].name == nullptr
                            ? std::string("-")
                            : com::text::FromUtf16(ui::FieldText(menu.entries[i].name)));
      return 0;
    });
    OnMessage(ui::kMsgSlipRecord, [this](ui::WPARAM wParam, ui::LPARAM) -> ui::LRESULT {
      slip = *reinterpret_cast<const ui::HostSlipRecord*>(wParam);
      values = {slip.values[0], slip.values[1]};
      return 0;
    });
    OnMessage(ui::kMsgMayClose, [this](ui::WPARAM wParam, ui::LPARAM lParam) -> ui::LRESULT {
      // Notes a request to close as the program id and the value joined by a colon, for example
      // "J9460:77".
      closes.push_back(
          com::text::FromUtf16(ui::FieldText(reinterpret_cast<const char16_t*>(wParam))) + ":" +
          std::to_string(lParam));
      return 0;
    });
  }
  ui::HostMenuRecord menu{};
  std::vector<std::string> names;
  ui::HostSlipRecord slip{};
  std::vector<int32_t> values;
  std::vector<std::string> closes;
};

TEST_F(J9460FormTest, TheHostReadsBackTheContextMenuAndTheResultRecords) {
  RecordingHost host;
  ASSERT_TRUE(host.Create(mainFrame_.get(), 1, ui::CRect{}));
  // The link asks this callback for its host, so the test can put the recording window in the
  // place of the real frame.
  j9460::HostLink link([&host] { return &host; });
  // This value is expected back twice: as hostValue in the result record and in the request to
  // close.
  link.SetHostValue(77);
  ui::HostCallerRecord caller{};
  ui::CopyToField(caller.programId, "J6361");
  caller.value = 12;
  // The caller has to be taken before a result is sent, because the result repeats the caller's id
  // and value, here J6361 and 12.
  ASSERT_TRUE(link.TakeCaller(&caller));

  link.ShowContextMenu(ui::CPoint{10, 20});
  // The count includes the separators: eight commands and four separators make 12.
  EXPECT_EQ(host.menu.count, 12);
  EXPECT_EQ(host.names,
            (std::vector<std::string>{"ID_FILE_REGIST", "ID_EDIT_DEFAULT", "-", "ID_EDIT_INSERT",
                                      "ID_EDIT_DEL", "-", "ID_EDIT_COPY", "ID_EDIT_PASTE", "-",
                                      "ID_FIND_DENP", "-", "ID_REM_FUSEN"}));
  EXPECT_EQ(host.menu.entries[2].separator, 1);
  EXPECT_EQ(host.menu.entries[2].enabled, 0);
  EXPECT_EQ(host.menu.entries[3].separator, 0);
  EXPECT_EQ(host.menu.entries[3].enabled, 1);

  // The number given as lParam arrives as the first of the two values, and the second stays 0.
  link.SendResult(/*wParam=*/0, /*lParam=*/4711);
  EXPECT_EQ(host.slip.kind, -1);
  EXPECT_EQ(com::text::FromUtf16(ui::FieldText(host.slip.programId, 16)), "J6361");
  EXPECT_EQ(host.slip.callerValue, 12);
  EXPECT_EQ(com::text::FromUtf16(ui::FieldText(host.slip.ownProgramId, 16)), "J9460");
  EXPECT_EQ(host.slip.hostValue, 77);
  EXPECT_EQ(host.slip.requestKind, 7);
  EXPECT_EQ(host.values, (std::vector<int32_t>{4711, 0}));

  // A caller id of 16 characters is refused and the last caller kept.
  ui::HostCallerRecord longCaller{};
  // Filling the whole field leaves no room for a terminator, which is what makes the id too long.
  for (char16_t& c : longCaller.programId)
    c = u'X';
  EXPECT_FALSE(link.TakeCaller(&longCaller));
  EXPECT_EQ(link.caller(), u"J6361");
  link.PostMayClose();
  // The request to close is posted and not sent, so it reaches the host only once the events are
  // run. The records above could be read straight after their calls.
  ProcessEvents();
  EXPECT_EQ(host.closes, (std::vector<std::string>{"J9460:77"}));
}

TEST_F(J9460FormTest, TheViewsContextMenuOffersTheCommandsItCanRun) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  view->SendMessage(ui::WM_CONTEXTMENU, 0, 0);
  ASSERT_EQ(answers.popups.size(), 1u);
  std::vector<ui::UINT> ids;
  for (const ui::PopupMenuItem& item : answers.popups[0].items) {
    ids.push_back(item.id);
    // Each offered as the enabling table has it for a new slip; the sticky note needs a
    // customer.
    if (item.id != 0) {
      // Compares the menu with the enabling table for the view's present state. Id 0 is a
      // separator and has no entry there, so it is left out.
      EXPECT_EQ(item.enabled, j9460::CommandStates::Enabled(item.id, view->state())) << item.id;
    }
    // Compares the same items with fixed expectations. The check above takes the menu and the
    // table from the same state and would not notice if both changed together.
    EXPECT_EQ(item.enabled, item.id != 0 && item.id != 32815) << item.id;
  }
  // The order and the separators match the menu record that goes to the host, with 12 entries in
  // both.
  EXPECT_EQ(ids, (std::vector<ui::UINT>{32779, 32810, 0, 32808, 32809, 0, 32804, 32806, 0, 32786, 0,
                                        32815}));
}

TEST_F(J9460FormTest, ATooLongCallerIsRefusedAndTheScreenAsksToClose) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  ui::HostCallerRecord caller{};
  for (char16_t& c : caller.programId)
    c = u'J';
  const int32_t id = 5;
  // The request holds a pointer to the id. Both are locals that outlive the call, as SendMessage
  // returns only after the request has been handled.
  ui::HostRequestRecord request{1, &id, 1};
  EXPECT_EQ(view->SendMessage(ui::kMsgHostRequest, reinterpret_cast<ui::WPARAM>(&caller),
                              reinterpret_cast<ui::LPARAM>(&request)),
            0);
  EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(475)}));
  EXPECT_TRUE(view->host().caller().empty());
  // The refusal and its message come at once, but the screen disappears only when the events are
  // run, so the list of screens is checked after this.
  ProcessEvents();
  EXPECT_TRUE(mainFrame_->screens().empty());
}

TEST_F(J9460FormTest, MissingCodeFormatsCloseTheScreen) {
  const struct {
    const char* name;
    const char* sql;
    bool fail;
  } cases[] = {
      {"no customer code length",
       "DELETE FROM HHistory WHERE HHistoryClass = 1 AND "
       "HHistoryGroupCode = '100'",
       false},
      {"no staff code length", "DELETE FROM HHistory WHERE HHistoryGroupCode = '130'", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings are put in again for each case, because the statement of the case before has
    // deleted some of them.
    InsertCodeSettings();
    if (*c.sql != '\0')
      Execute(c.sql);
    std::optional<com::ClassOverride> failing;
    if (c.fail)
      failing.emplace(components::kClsidCompanyDataComponent,
                      [](const com::IID&, void**) { return com::E_FAIL; });
    // Opening still returns a frame although the settings are incomplete. The screen goes away
    // when the events are run, so the frame must not be used after that.
    ui::CMDIChildWnd* frame = mainFrame_->OpenScreen("J9460");
    ASSERT_NE(frame, nullptr);
    ProcessEvents();
    const std::vector<std::string> boxes = TakeBoxes();
    ASSERT_FALSE(boxes.empty());
    // Only the last box is compared, as other messages may come before the one that announces the
    // closing.
    EXPECT_EQ(boxes.back(), j9460::CJ9460Doc::LoadMessageText(1514));
    EXPECT_TRUE(mainFrame_->screens().empty());
  }
}

// The note needs three things at once: synchronous registration, automatic numbering and a number
// other than 0. The first case has them all, and each of the others lacks exactly one.
TEST_F(J9460FormTest, TheNewNumberIsToldAfterASynchronousRegistrationUnderAutomaticNumbering) {
  const struct {
    const char* name;
    const char* sync;
    int32_t numbering;
    int32_t number;
    const char* note;
  } cases[] = {
      {"synchronous, automatic", "1", 0, 1043, "先ほどの伝票は、伝票番号[1043]です"},
      {"queued, automatic", "0", 0, 1043, ""},
      {"synchronous, typed numbers", "1", 1, 1043, ""},
      {"synchronous, automatic, no number", "1", 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written before the form is opened, so that the setting is in place whenever the form comes
    // to read it.
    win::WritePrivateProfileString("NInpConfig", "NSync_inp", c.sync, "NUVO.CFG");
    j9460::CJ9460View* view = Open();
    ASSERT_NE(view, nullptr);
    view->ShowAutoNumber(c.numbering);
    view->GetDocument()->PostNumberNotice(static_cast<ui::WPARAM>(c.number));
    ProcessEvents();
    EXPECT_EQ(view->controls().autoNumber.GetWindowText(), c.note);
    // The field is visible exactly when it has a text, so an empty note leaves no blank box on the
    // form.
    EXPECT_EQ(view->controls().autoNumber.IsWindowVisible(), *c.note != '\0');
  }
}

TEST_F(J9460FormTest, TheNoteModeTakesTheCursorAndTheReferenceButtonsShowTheirIcon) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  // The note mode takes the cursor; outside it the form leaves the cursor alone.
  EXPECT_EQ(view->SendMessage(ui::WM_SETCURSOR, 0, 0), 0);
  // One call switches the mode on and the next switches it off. WM_SETCURSOR answers 1 when the
  // form has set the cursor itself.
  view->slipCommands().OnNoteMode();
  EXPECT_EQ(view->SendMessage(ui::WM_SETCURSOR, 0, 0), 1);
  view->slipCommands().OnNoteMode();
  EXPECT_EQ(view->SendMessage(ui::WM_SETCURSOR, 0, 0), 0);

  // The reference buttons show their icon whatever the design; the commands only on request.
  EXPECT_TRUE(view->controls().btnCustomerRef.get_ShowIcon());
  EXPECT_TRUE(view->controls().btnMemoRef.get_ShowIcon());
  EXPECT_FALSE(view->controls().btnRegister.get_ShowIcon());
}

TEST_F(J9460FormTest, APickedOrderGoesInAsTypedAndLeavingTheListPutsTheNumberBack) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  std::vector<int32_t> steps;
  // Replaces the step to the next header item with a recorder, so the test sees the requested
  // moves without the keyboard focus moving.
  view->moveHeaderItem = [&](int32_t step) { steps.push_back(step); };
  // Plays the reference list: it builds a row with the slip's id and its number and sends it to
  // the view together with the handle of the button the list belongs to.
  const auto pick = [&](nuvclient::CNuvButton& button, int32_t id, int32_t number) {
    ado::RecordsetPtr row = ado::MakeRecordset(
        {ado::FieldInfo{"SlipID", ado::adInteger, 4}, ado::FieldInfo{"Denno", ado::adInteger, 4}});
    std::vector<com::Variant> values{com::Variant(id), com::Variant(number)};
    row->AppendRow(values);
    return view->SendMessage(j9460::SlipNumberPicks::kMsgPicked,
                             static_cast<ui::WPARAM>(button.GetSafeHwnd()),
                             reinterpret_cast<ui::LPARAM>(row.Detach()));
  };
  j9460::FormControls& f = view->controls();
  EXPECT_EQ(pick(f.btnOrderRef, 77, 5012), 0);
  EXPECT_TRUE(view->picks().pickedFromRef());
  // The id is kept apart from the number. The clerk sees 5012 in the edit, while 77 tells which
  // slip was picked.
  EXPECT_EQ(view->picks().pickedSlipId(), 77);
  EXPECT_EQ(f.editHelper1.get_Text(), "5012");
  EXPECT_EQ(view->state().currentItem, j9460::SlipNumberPicks::kOrderItem);
  // One step forward, the same as after a number typed by hand and confirmed.
  EXPECT_EQ(steps, std::vector<int32_t>{1});
  EXPECT_EQ(pick(f.btnEstimateRef, 12, 300), 0);
  EXPECT_EQ(view->state().currentItem, j9460::SlipNumberPicks::kEstimateItem);

  // A row without the two fields is shown and changes nothing.
  ado::RecordsetPtr bad = ado::MakeRecordset({ado::FieldInfo{"Other", ado::adInteger, 4}});
  std::vector<com::Variant> one{com::Variant(1)};
  bad->AppendRow(one);
  EXPECT_EQ(view->SendMessage(j9460::SlipNumberPicks::kMsgPicked,
                              static_cast<ui::WPARAM>(f.btnOrderRef.GetSafeHwnd()),
                              reinterpret_cast<ui::LPARAM>(bad.Detach())),
            -1);
  EXPECT_EQ(TakeBoxes().size(), 1u);
  // The refused row leaves the pick before it in place, so the id is still the 12 of the estimate.
  EXPECT_EQ(view->picks().pickedSlipId(), 12);

  view->GetDocument()->Slip().header.NSykhNJuchDenno = 4321;
  const ui::HWND button = f.btnOrderRef.GetSafeHwnd();
  // This message takes the address of a window handle, whereas kMsgPicked takes the handle itself.
  // The variable has to live until the call returns, which SendMessage ensures.
  view->SendMessage(j9460::SlipNumberPicks::kMsgLeft, reinterpret_cast<ui::WPARAM>(&button), 0);
  EXPECT_EQ(view->picks().pickedSlipId(), 0);
  EXPECT_EQ(f.editOrderNo.GetWindowText(), "4321");
  view->GetDocument()->slip().SaveSlip();
}

TEST_F(J9460FormTest, TheDeliveryNoteDialogEditsThisScreensKeysReadAgainWhenItCloses) {
  using nuvclient::DeliveryNoteSettings;
  DeliveryNoteSettings mine = DeliveryNoteSettings::Load("J9460");
  mine.issueEachTime = 1;
  mine.output = DeliveryNoteSettings::kCustomOutput;
  // Saved before the form opens, as the document takes over these settings on opening.
  mine.Save("J9460");
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  EXPECT_EQ(doc->printEachTime, 1);
  EXPECT_EQ(doc->outputSetting, DeliveryNoteSettings::kCustomOutput);

  // The sales screen's keys are its own: they do not decide this screen's notes.
  DeliveryNoteSettings sales = DeliveryNoteSettings::Load();
  sales.issueEachTime = 0;
  sales.Save();
  mine.issueEachTime = 0;
  mine.output = DeliveryNoteSettings::kPrint;
  // Saved while the form is open. The document goes on using the old values until the dialog
  // closes, which is the moment this test is about.
  mine.Save("J9460");
  std::string programId;
  // The command below does not return while the dialog is open. The timer is therefore set up
  // first and fires within the dialog's own event loop, where it can look at the dialog and end
  // it.
  QTimer::singleShot(0, [&] {
    ASSERT_NE(view->deliveryNoteDialog(), nullptr);
    programId = view->deliveryNoteDialog()->GetProgramId();
    // Ended by cancelling, and the settings are still read again afterwards. The reading does not
    // depend on how the dialog was left.
    view->deliveryNoteDialog()->EndDialog(ui::IDCANCEL);
  });
  view->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(32794, 0), 0);
  ProcessEvents();
  EXPECT_EQ(programId, "J9460");
  // The view must drop its pointer when the dialog ends, or it would go on pointing to a dialog
  // that is no longer open.
  EXPECT_EQ(view->deliveryNoteDialog(), nullptr);
  EXPECT_EQ(doc->printEachTime, 0);
  EXPECT_EQ(doc->outputSetting, DeliveryNoteSettings::kPrint);
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace

namespace {

// The header of a loaded slip as the clerk reads it: each row changes the stored slip and names
// the fields that tell it.
TEST_F(J9460FormTest, TheLoadedHeaderFitsItsTextsAndCoversTheNumberFieldThatCannotBeUsed) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  j9460::FormControls& f = view->controls();
  // Tells whether the spare field lies exactly over the given one, by comparing their rectangles
  // on the screen. It covers a number field that cannot be used.
  const auto spareOver = [&](nuvclient::CStaticEx& field) {
    ui::CRect spare;
    ui::CRect place;
    f.editSpare.GetWindowRect(&spare);
    field.GetWindowRect(&place);
    return spare == place;
  };
  const std::string longContact(40, 'c');
  const std::string longAddress = "東京都千代田区丸の内一丁目一番一号丸の内ビルディング十階";
  const struct {
    const char* name;
    // std::function is needed here, as one of the changes captures local texts and the checks
    // capture the form's controls.
    std::function<void(j9460::ShipmentSlipHeader&)> change;
    std::function<void()> check;
  } cases[] = {
      {"both source numbers: both shown, the spare over the estimate's field",
       [](auto& h) {
         h.NSykhNMithDenno = 501;
         h.NSykhNJuchDenno = 802;
       },
       [&] {
         // With both numbers present both are shown, and the estimate's field is the one that is
         // covered. With an estimate alone it is the order's field.
         EXPECT_EQ(f.editEstimateNo.GetWindowText(), "501");
         EXPECT_EQ(f.editOrderNo.GetWindowText(), "802");
         EXPECT_TRUE(spareOver(f.editEstimateNo));
       }},
      {"an estimate number: the spare over the order's field",
       [](auto& h) { h.NSykhNMithDenno = 501; },
       [&] {
         // The order number was never set, so its field must be empty and must not show a 0.
         EXPECT_EQ(f.editOrderNo.GetWindowText(), "");
         EXPECT_TRUE(spareOver(f.editOrderNo));
       }},
      {"no source number: the spare parked", [](auto&) {},
       [&] {
         EXPECT_FALSE(spareOver(f.editOrderNo));
         EXPECT_FALSE(spareOver(f.editEstimateNo));
       }},
      {"the customer bills itself: no billing destination",
       [](auto& h) { h.NSykhNTmsmOcdOldID = h.NSykhLink1OldID; },
       [&] {
         EXPECT_EQ(CellText(f.gridPartner, "SEIKYUH", 0), "");
         EXPECT_EQ(CellText(f.gridPartner, "SEIKYU", 0), "");
       }},
      {"another billing destination: named with its label", [](auto&) {},
       [&] {
         EXPECT_EQ(CellText(f.gridPartner, "SEIKYUH", 0), "請求先:");
         EXPECT_EQ(CellText(f.gridPartner, "SEIKYU", 0), "000200");
         EXPECT_EQ(CellText(f.gridPartner, "TEL", 0), "TEL:");
         EXPECT_EQ(CellText(f.gridPartner, "FAX", 0), "FAX:");
         EXPECT_EQ(CellText(f.gridPartner, "ZEIH", 0), "消費税:");
       }},
      {"a tax method without a name: ZEI empty", [](auto& h) { h.NSykhTax = 4; },
       [&] { EXPECT_EQ(CellText(f.gridPartner, "ZEI", 0), ""); }},
      {"projects of classes not in use stay empty",
       [](auto& h) {
         h.NSykhPj2Code.AssignUtf8("P2");
         h.NSykhPj2Name.AssignUtf8("案件二");
         h.NSykhPj3Code.AssignUtf8("P3");
       },
       [&] {
         // The values are in the slip but must not be shown, since the form has no use for classes
         // that are not set up.
         EXPECT_EQ(f.editProject2.GetWindowText(), "");
         EXPECT_EQ(f.capProject2Name.GetWindowText(), "");
         EXPECT_EQ(f.editProject3.GetWindowText(), "");
       }},
      {"texts fitted to their fields, a \"0\" shown empty",
       [&](auto& h) {
         h.NSykhTanmei.AssignUtf8(longContact);
         h.NSykhContactAddress1.AssignUtf8(longAddress);
         h.NSykhMatch2PersonName.AssignUtf8("0");
       },
       [&] {
         // Of the 40 characters only 28 remain, the length this field takes.
         EXPECT_EQ(f.editContact.GetWindowText(), std::string(28, 'c'));
         EXPECT_EQ(CellText(f.gridPartner, "ADRESS1", 0),
                   slipkit::ToolsText::FitToCell(longAddress, 40));
         EXPECT_EQ(f.capStaffName.GetWindowText(), "");
       }},
      {"a slip not registered keeps the automatic number's caption", [](auto& h) { h.NSykhID = 0; },
       [&] { EXPECT_EQ(f.editSlipNo.GetWindowText(), "自 動  "); }},
      {"a registered slip shows its number", [](auto&) {},
       [&] { EXPECT_EQ(f.editSlipNo.GetWindowText(), "1042"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // FillStoredSlip does not set the source numbers or the projects. Without the reset the
    // numbers of one case would still be in the slip for the next, and the spare field would lie
    // in the wrong place.
    view->ResetForm();
    FillStoredSlip(*doc);
    c.change(doc->Slip().header);
    doc->slip().SaveSlip();
    view->ShowLoadedSlip();
    c.check();
  }
}

// The slip's tax typed in the tax amount edit by keys: taken for the tax period the box shows
// when the slip lists rates, as the whole tax when it lists none; a tax the slip cannot hold is
// refused with 1805 and nothing changes; the keyboard goes on to the register button.
TEST_F(J9460FormTest, TheSlipTaxTypedIsTakenForTheChosenPeriodAndATaxBeyondTheRangeIsRefused) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  j9460::FormControls& f = view->controls();
  const auto key = [](Qt::Key k) {
    // The key goes to whatever widget has the focus, as it would for a clerk, so a test that has
    // lost the focus fails here and does not write into the wrong field unnoticed.
    QTest::keyClick(QApplication::focusWidget(), k);
    ProcessEvents();
  };
  const auto focusedId = [] {
    // The focus can lie in an inner window that has no id of its own, so the search goes up
    // through the parents to the first window with an id. It gives 0 when there is none.
    for (ui::CWnd* w = ui::CWnd::GetFocus(); w != nullptr; w = w->GetParent())
      if (const int32_t id = w->GetDlgCtrlID(); id != 0)
        return id;
    return 0;
  };
  // Typed over what the edit shows; Tab goes on to the register button.
  const auto typeTax = [&](const std::string& text) {
    f.editTaxAmount.SetFocus();
    ProcessEvents();
    ASSERT_EQ(focusedId(), 1028);
    key(Qt::Key_End);
    // Sixteen strokes are enough to clear the longest text in this test, "9,999,999,999" with its
    // 13 characters. Further strokes in an empty edit do nothing.
    for (int i = 0; i < 16; ++i)
      key(Qt::Key_Backspace);
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
    // Leaving the edit is what makes the form take the tax. The focus must reach the register
    // button even when the tax was refused.
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedId(), 1002);
  };
  const auto shown = [](Currency amount) {
    return j9460::SlipArithmetic::FormatAmountText(amount);
  };
  // A stored shipment of the sample's notebooks, its tax per slip.
  ASSERT_TRUE(doc->LoadSlipRecordsets(StoredShipment()));
  doc->Slip().header.NSykhTax = 2;
  doc->slip().SaveSlip();
  // The edit mode is worked out after loading and before showing, as the controls are enabled
  // according to it. The check below needs the tax edit to be open for input.
  doc->DetermineEditMode();
  view->ShowLoadedSlip();
  ASSERT_TRUE(f.editTaxAmount.get_Enabled());
  ASSERT_GT(doc->taxRates().count(), 0);
  const int period = doc->taxRates().currentTaxPeriod();
  const j9460::ShipmentSlipHeader& h = doc->Slip().header;
  // A copy taken before any tax is typed, unlike h, which is a reference and follows each change
  // of the header.
  const Currency amounts = h.NSykhKingaku1;
  // The edit shows the stored tax of the period, the slip's tax the whole of it.
  EXPECT_EQ(f.editTaxAmount.get_Text(), shown(doc->Slip().taxLines[period].NSykdSotozei));
  // The tax of all other periods. Typing replaces only the chosen period's share, so the slip's
  // tax must become this sum plus the typed amount: with 30 here, 150 typed gives 180.
  const Currency others = h.NSykhKingaku2 - doc->Slip().taxLines[period].NSykdSotozei;
  EXPECT_TRUE(TakeBoxes().empty());

  typeTax("150");
  EXPECT_EQ(h.NSykhKingaku2, others + Currency::Int(150));
  EXPECT_EQ(doc->Slip().taxLines[period].NSykdSotozei, Currency::Int(150));
  EXPECT_EQ(doc->Slip().taxLines[period].NSykdHasu, Currency());
  EXPECT_EQ(f.total(1055).GetWindowText(), shown(h.NSykhKingaku2));
  EXPECT_EQ(f.total(1057).GetWindowText(), shown(amounts + h.NSykhKingaku2));
  EXPECT_TRUE(TakeBoxes().empty());

  // Beyond the range alone, or with the amounts: refused, the tax as it was.
  const Currency nearTop = Currency::Int(10'000'000'000) - amounts - others;
  for (const std::string& typed : {std::string("10000000000"), nearTop.ToText()}) {
    SCOPED_TRACE(typed);
    typeTax(typed);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{nuvclient::CUtility::LoadMessageText(1805)});
    EXPECT_EQ(h.NSykhKingaku2, others + Currency::Int(150));
    // The edit itself must go back to the last accepted tax and not keep the refused figure.
    EXPECT_EQ(f.editTaxAmount.get_Text(), "150");
  }
  // Just within: taken.
  typeTax((nearTop - Currency::Int(1)).ToText());
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(f.total(1057).GetWindowText(), "9,999,999,999");
  // Back to the small tax, since this is the figure the stored slip is compared with after the
  // registration.
  typeTax("150");
  // Registered with the tax typed: stored as typed, and the books add up.
  ASSERT_GT(doc->QueueRegistration(true), 0) << testing::PrintToString(TakeBoxes());
  // Read from the database and not from the document, so it proves what was written.
  EXPECT_EQ(
      Value("SELECT NSykhKingaku2 FROM NSykh WHERE NSykhID = " + std::to_string(h.NSykhID)).ToCy(),
      others + Currency::Int(150));
  // The check computes the books again from the stored records. Each difference it returns is
  // reported as a failure of its own, with both figures.
  for (const host::BookDifference& d : host::CheckBooks(session()))
    ADD_FAILURE() << d.area << " " << d.key << ": " << d.recomputed << " != " << d.stored;

  // Another period chosen in the box by keys: the edit shows its tax.
  ASSERT_GT(doc->taxRates().count(), 1);
  {
    f.comboTax.SetFocus();
    ProcessEvents();
    ASSERT_EQ(focusedId(), 1027);
    // The box does not wrap, so the key depends on the position: from the first period only down
    // leads to another one, and from any later period up does.
    key(period > 0 ? Qt::Key_Up : Qt::Key_Down);
    const int other = doc->taxRates().currentTaxPeriod();
    EXPECT_NE(other, period);
    EXPECT_EQ(f.editTaxAmount.get_Text(), shown(doc->Slip().taxLines[other].NSykdSotozei));
  }

  // A slip without rates takes the tax as its whole tax, shown as typed.
  doc->taxRates() = j9460::TaxRates{};
  typeTax("1,234");
  EXPECT_EQ(h.NSykhKingaku2, Currency::Int(1234));
  EXPECT_EQ(f.total(1055).GetWindowText(), "1,234");
  EXPECT_EQ(f.total(1057).GetWindowText(), shown(amounts + Currency::Int(1234)));
  doc->slip().SaveSlip();
}

// A new ship date refreshes the slip from the masters of that date and shows it again with the
// grid where the clerk had scrolled it; another slip loaded starts at its first line.
TEST_F(J9460FormTest, ADateRefreshKeepsTheGridsTopRowAndAnotherSlipStartsAtItsFirstLine) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  j9460::FormControls& f = view->controls();
  const int32_t stored = StoredShipment();
  ASSERT_TRUE(doc->LoadSlipRecordsets(stored));
  doc->DetermineEditMode();
  view->ShowLoadedSlip();
  const std::string customer = f.editCustomer.GetWindowText();
  ASSERT_FALSE(customer.empty());
  // Scrolled far enough from the top that a grid starting over at row 0 cannot be mistaken for one
  // that kept its place.
  f.gridDetail.put_TopRow(30);
  f.dateShip.SetFocus();
  ProcessEvents();
  f.dateShip.put_Date(doc->Slip().header.NSykhYmd1 + 1);
  // The new date is only taken when the clerk leaves the field, so the Tab sets off the refresh.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ProcessEvents();
  EXPECT_TRUE(TakeBoxes().empty());
  // The view remembers the date it last loaded for. It must move along with the header, as the two
  // together tell whether a date has changed.
  EXPECT_EQ(view->loadedShipDate(), doc->Slip().header.NSykhYmd1);
  EXPECT_EQ(f.gridDetail.get_TopRow(), 30);
  EXPECT_EQ(f.editCustomer.GetWindowText(), customer);
  EXPECT_TRUE(view->state().storedSlip);

  // The same slip is loaded again, and the grid still starts at its first line. It is the loading
  // that sends it to the top, not a different slip number.
  ASSERT_TRUE(doc->LoadSlipRecordsets(stored));
  view->ShowLoadedSlip();
  EXPECT_EQ(f.gridDetail.get_TopRow(), 0);
  doc->slip().SaveSlip();
}

}  // namespace
