// The slip in the document shown on the order form: the header fields and panels, each line by
// its kind, and the form emptied for a fresh slip, every block of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/DisplayStates.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "client/order/SlipDisplay.h"
#include "platform/tools/TaxCodeRecord.h"
#include "platform/ui/Button.h"
#include "tests/client/order/OrderViewFixture.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;

// The helpers write straight into the document's records, and each test then calls ShowSlipHeader,
// ShowLine or a format method and reads the result back from the controls. A record changed after
// it was shown has to be shown again before the form is checked.
class J5240SlipDisplayTest : public order_test::OrderViewFixture {
 protected:
  // Every cell is compared as text, whatever its value's type; an empty string stands for an empty
  // cell.
  static std::string At(nuvclient::CNuvTbl2& grid, const char* key, int32_t row) {
    return nuvclient::ValueText(grid.GetCellValue(0, key, row));
  }
  // The cast is dereferenced at once, so `id` must name a control that is a CNuvTbl2.
  static nuvclient::CNuvTbl2& Grid(j5240::CJ5240View& view, int32_t id) {
    return *dynamic_cast<nuvclient::CNuvTbl2*>(view.GetDlgItem(id));
  }
  // A stored slip's header: customer 1001 billed to another, a direct delivery, staff and memo.
  static void StoredHeader(j5240::OrderSlipHeader& h) {
    // Dates are integers in year, month, day order: 20240516 is 16 May 2024.
    h.NJuchYmd1 = 20240516;
    h.NJuchDenno = 1042;
    h.NJuchNTmsmTcd.Assign(u"1001");
    // The two IDs differ, 11 against 12, which is what makes the billing party appear; the header
    // test later sets the second to 11 to make it vanish.
    h.NJuchLink1OldID = 11;
    h.NJuchNTmsmOcdOldID = 12;
    h.NJuchNTmsmOcd.Assign(u"1002");
    h.NJuchNTmsm3Tcd.Assign(u"2001");
    h.NJuchMatch3PersonLastName.Assign(u"大阪倉庫");
    h.NJuchMatchPersonLastName.Assign(u"東京商事");
    h.NJuchMatchPerson1stName.Assign(u"本社");
    h.NJuchContactAddress1.Assign(u"東京都千代田区1-1");
    h.NJuchContactTel.Assign(u"03-1111-2222");
    h.NJuchTanmei.Assign(u"佐藤様");
    h.NJuchEmployeeCode.Assign(u"0001");
    h.NJuchMatch2PersonName.Assign(u"山田太郎");
    h.NJuchTekmei.Assign(u"至急");
    h.NJuchTax = 2;
    h.NJuchKamoku = 2;
  }
  // Line `row` in use, of `kind`, with every value set.
  static void Line(j5240::CJ5240Doc& doc, int32_t row, int16_t kind) {
    // The record is changed in place, so calling this again for a row overwrites the line there.
    j5240::OrderSlipLine& l = *doc.slip().GetLineRecord(row);
    l.NJucdMkbn = kind;
    l.NJucdNSmsmScd.Assign(u"P002");
    l.NJucdMei.Assign(u"緑茶 500ml");
    l.NJucdKikaku.Assign(u"24本入");
    l.NJucdNEmsCode.Assign(u"0001");
    // The figures agree with one another: 24 x 2 = 48 pieces, 48 x 110 = 5280, 48 x 70 = 3360, 48
    // x 120 = 5760, and 5280 - 3360 = 1920. Change one and the others that follow from it need
    // changing too.
    l.NJucdIri = 24;
    l.NJucdHako = 2;
    l.NJucdSuryo = Currency::Int(48);
    l.NJucdTani.Assign(u"本");
    l.NJucdTanka = Currency::Int(110);
    l.NJucdGentan = Currency::Int(70);
    l.NJucdBaitan = Currency::Int(120);
    l.NJucdKingaku = Currency::Int(5280);
    l.NJucdGenka = Currency::Int(3360);
    l.NJucdBaika = Currency::Int(5760);
    l.NJucdArari = Currency::Int(1920);
    l.NJucdHyo = Currency::Int(150);
    l.NJucdBiko.Assign(u"午前着");
    l.NJucdTaxCode.Assign(u"10");
    l.NJucdTaxRate = Currency::Int(10);
    l.NJucdTax = 1;
    // Use is a flag kept apart from the values; CountUsedLines and the reset test's usedFlag check
    // depend on it.
    doc.slip().SetLineUsed(row);
  }
};

// One header goes through both forms, and within each it is shown three times: as stored, with the
// customer billed to itself, and approved with a due date. Each round builds on the header the
// last one left.
TEST_F(J5240SlipDisplayTest, AStoredSlipsHeaderFillsTheFieldsAndPanels) {
  for (const char* id : {"J5240", "P5240"}) {
    SCOPED_TRACE(id);
    j5240::CJ5240View* view = OpenForm(id);
    ASSERT_NE(view, nullptr);
    const bool order = std::string(id) == "J5240";
    j5240::CJ5240Doc& doc = *view->GetDocument();
    view->state().autoNumber = false;
    StoredHeader(doc.working().header);
    view->slipDisplay().ShowSlipHeader();
    EXPECT_EQ(view->GetDlgItemText(19055), "1042");
    EXPECT_EQ(view->GetDlgItemText(19056), "1001");
    EXPECT_EQ(view->GetDlgItemText(19063), "2001");
    EXPECT_EQ(view->GetDlgItemText(19057), "");  // no estimate
    EXPECT_EQ(view->GetDlgItemText(19058), "佐藤様");
    EXPECT_EQ(view->GetDlgItemText(19059), "0001");
    EXPECT_EQ(view->GetDlgItemText(19019), "山田太郎");
    EXPECT_EQ(view->GetDlgItemText(19062), "至急");
    nuvclient::CNuvTbl2& panel = Grid(*view, 19027);
    EXPECT_EQ(At(panel, "NAME1", 0), "東京商事");
    EXPECT_EQ(At(panel, "TEL", 0), "TEL：");
    EXPECT_EQ(At(panel, "TELNO", 0), "03-1111-2222");
    EXPECT_EQ(At(Grid(*view, 19029), "NAME1", 0), "大阪倉庫");
    // The customer panel has different cells on the two forms: tax and billing party for J5240,
    // the order type for P5240.
    if (order) {
      EXPECT_EQ(At(panel, "ZEI", 0), "納品書毎");
      EXPECT_EQ(At(panel, "SEIKYUH", 0), "請求先：");
      EXPECT_EQ(At(panel, "SEIKYU", 0), "1002");
    } else {
      EXPECT_EQ(At(panel, "HACHUTYPE", 0), "【在庫補充】");
    }
    // No due date: unchecked, disabled, today.
    auto* due = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view->GetDlgItem(19046));
    EXPECT_EQ(dynamic_cast<ui::CButton*>(view->GetDlgItem(19045))->GetCheck(), ui::BST_UNCHECKED);
    EXPECT_FALSE(due->IsWindowEnabled());
    // The expected 15 May is not the slip's own date of 16 May, so the control falls back on today
    // and not on NJuchYmd1. The test therefore relies on today being 15 May 2024.
    EXPECT_EQ(due->get_Date(), 20240515);
    // A customer billed to itself shows no billing party.
    doc.working().header.NJuchNTmsmOcdOldID = 11;
    // The code 1002 is still in the header; the IDs, now 11 and 11, decide. The panel is not
    // emptied in between, so ShowSlipHeader itself has to clear the caption it wrote before.
    view->slipDisplay().ShowSlipHeader();
    if (order) {
      EXPECT_EQ(At(panel, "SEIKYUH", 0), "");
    }
    // An approved slip shows both dates disabled, a due date checked all the same.
    doc.working().header.NJuchYmd2 = 20240601;
    // The approval is given as a date together with a user ID.
    doc.working().header.NJuchCheckDate = 20240516;
    doc.working().header.NJuchCheckUserID.Assign(u"yamada");
    view->slipDisplay().ShowSlipHeader();
    // The check follows the due date, while the enabling follows the approval, so the box is
    // checked although the date beside it is disabled.
    EXPECT_EQ(dynamic_cast<ui::CButton*>(view->GetDlgItem(19045))->GetCheck(), ui::BST_CHECKED);
    EXPECT_FALSE(due->IsWindowEnabled());
    EXPECT_FALSE(view->GetDlgItem(19001)->IsWindowEnabled());
    EXPECT_EQ(due->get_Date(), 20240601);
  }
}

// Each kind sits on the row of the same number, so `kind` serves as line kind, grid row and index
// into the expected patterns.
TEST_F(J5240SlipDisplayTest, EachLineKindShowsItsCells) {
  j5240::CJ5240View* view = OpenForm("J5240");
  ASSERT_NE(view, nullptr);
  j5240::CJ5240Doc& doc = *view->GetDocument();
  nuvclient::CNuvTbl2& grid = *view->detailGrid();
  // Which cells a line of each kind fills: 1 shown, 0 left empty.
  const char* keys[] = {"KIKAKU", "SOUKO", "IRISU",   "TANKA",  "GENKA", "BAIKA",
                        "ARARI",  "SURYO", "HKAKAKU", "URIAGE", "BIKOU", "ZEIKUBUN"};
  // Each string has one character per key, in the order of `keys`. Kind 4, "101000010000", has
  // ones at positions 0, 2 and 7, so it shows KIKAKU, IRISU and SURYO and nothing else of the
  // twelve. A key added above needs a character in all five strings.
  const char* shown[] = {"111111111111", "000011101111", "000001001111", "000000110111",
                         "101000010000"};
  // All the lines carry the same full set of values, so a cell left empty can only be due to the
  // kind.
  for (int16_t kind = 0; kind <= 4; ++kind)
    Line(doc, kind, kind);
  // Row -1 shows all the lines; a row number, as further down, shows that line again.
  view->slipDisplay().ShowLine(-1);
  for (int16_t kind = 0; kind <= 4; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    for (size_t k = 0; k < std::size(keys); ++k)
      EXPECT_EQ(!At(grid, keys[k], kind).empty(), shown[kind][k] == '1') << keys[k];
    EXPECT_EQ(At(grid, "SCODE", kind), "P002");
    // Line numbers count from 1 while rows count from 0.
    EXPECT_EQ(At(grid, "GYONO", kind), std::to_string(kind + 1));
  }
  EXPECT_EQ(At(grid, "ZEI", 0), "税抜き");
  EXPECT_EQ(At(grid, "ZEI", 4), "");
  EXPECT_EQ(At(grid, "SCODE", 5), "");  // an unused line
  // The tax text and the progress by the line.
  j5240::OrderSlipLine& l = *doc.slip().GetLineRecord(0);
  // The code is looked at before the rate: F0 reads 免税 even at 10 percent, and H0 and 00 differ
  // though both have rate 0. Only the two lines with code 10 differ by `komi`, 1 giving 税込み and 0
  // giving 税抜き.
  const struct {
    const char* code;
    int rate;
    int16_t komi;
    const char* text;
  } taxes[] = {{"F0", 10, 0, "免税"},
               {"H0", 0, 0, "免税"},
               {"00", 0, 0, "非課税"},
               {"10", 10, 1, "税込み"},
               {"10", 10, 0, "税抜き"}};
  for (const auto& t : taxes) {
    l.NJucdTaxCode.AssignUtf8(t.code);
    l.NJucdTaxRate = Currency::Int(t.rate);
    l.NJucdKomi = t.komi;
    view->slipDisplay().ShowLine(0);
    EXPECT_EQ(At(grid, "ZEI", 0), t.text) << t.code;
  }
  l.NJucdSumiFlg = 1;
  view->slipDisplay().ShowLine(0);
  EXPECT_EQ(At(grid, "RUI", 0), "出荷");
  // With this type and a running quantity of 20 out of 48, the cell must show some other text; the
  // test leaves the wording open.
  l.NJucdSumiFlgType = 1;
  l.NJucdRuikei = Currency::Int(20);
  view->slipDisplay().ShowLine(0);
  EXPECT_NE(At(grid, "RUI", 0), "出荷");
  EXPECT_FALSE(At(grid, "RUI", 0).empty());
}

TEST_F(J5240SlipDisplayTest, TheResetEmptiesEveryBlockOfTheForm) {
  j5240::CJ5240View* view = OpenForm("J5240");
  ASSERT_NE(view, nullptr);
  j5240::CJ5240Doc& doc = *view->GetDocument();
  view->state().autoNumber = false;
  StoredHeader(doc.working().header);
  Line(doc, 0, 0);
  // Row 7 leaves rows 1 to 6 unused, so a reset that stopped at the first unused line would be
  // caught.
  Line(doc, 7, 0);
  view->slipDisplay().ShowSlipHeader();
  view->slipDisplay().ShowLine(-1);
  // The field is filled by hand so that there is something in it for the reset to empty.
  view->SetDlgItemText(19033, "5,280");
  nuvclient::CNuvTbl2& grid = *view->detailGrid();
  // Without this the checks for an empty row 7 could pass with nothing ever shown there.
  ASSERT_EQ(At(grid, "SCODE", 7), "P002");
  // More than the grid is reset: the delivery and customer panels, the total, and the document's
  // own used flags and delivery fields are emptied by this one call.
  view->slipDisplay().ResetDetailGrid();
  EXPECT_EQ(grid.get_RowCount(), 200);
  EXPECT_EQ(grid.get_TopRow(), 0);
  for (const int32_t row : {0, 7})
    EXPECT_EQ(At(grid, "SCODE", row), "") << row;
  // The row numbers are written again after the emptying, 1 to 200 over rows 0 to 199.
  EXPECT_EQ(At(grid, "GYONO", 0), "1");
  EXPECT_EQ(At(grid, "GYONO", 199), "200");
  EXPECT_EQ(doc.slip().usedFlag(0), 0);
  EXPECT_EQ(view->GetDlgItemText(19063), "");
  EXPECT_EQ(At(Grid(*view, 19029), "NAME1", 0), "");
  EXPECT_EQ(At(Grid(*view, 19027), "NAME1", 0), "");
  EXPECT_EQ(view->GetDlgItemText(19033), "");
  EXPECT_EQ(doc.working().header.NJuchNTmsm3Tcd.Utf8(), "");
  EXPECT_EQ(doc.working().header.NJuchMatch3PersonLastName.Utf8(), "");
  // 300 lies beyond the last row, 199, so it matches no row of the grid.
  EXPECT_EQ(view->state().lastCellRow, 300);
}

// A stored slip the clerk approved, as it is shown: header, lines, read only, the stamp.
TEST_F(J5240SlipDisplayTest, AStoredApprovedSlipIsShownWithItsStamp) {
  j5240::CJ5240View* view = OpenForm("J5240");
  ASSERT_NE(view, nullptr);
  j5240::CJ5240Doc& doc = *view->GetDocument();
  // No slip is read from the database here; the loaded flag, the edit state and the read-only mode
  // are set by hand.
  view->state().slipLoaded = true;
  view->state().autoNumber = false;
  StoredHeader(doc.working().header);
  doc.working().header.NJuchCheckDate = 20240516;
  doc.working().header.NJuchCheckUserID.Assign(u"yamada");
  // CountUsedLines is evaluated before Line marks the row used, so the four lines land on rows 0,
  // 1, 2 and 3.
  for (int16_t kind : {0, 0, 1, 3})
    Line(doc, doc.slip().CountUsedLines(), kind);
  doc.SetEditState(5);
  view->slipDisplay().ShowSlipHeader();
  view->slipDisplay().ShowLine(-1);
  view->displayStates().SetReadOnly(true);
  // The stamp takes its date and name from these arguments, so they are given to match the header.
  view->displayStates().DrawApprovalStamp(true, 20240516, "山田");
  ProcessEvents();
  // The comparison is exact, trailing spaces of both widths included.
  EXPECT_EQ(view->displayStates().statusText(), "承認済み               　   ");
  SavePicture(*mainFrame_->widget(), "J5240-stored-approved.png");
}

// A quantity cell entered opens the stock inquiry once per row (setting 2); a discount line's
// quantity shows the discount-rate hint.
TEST_F(J5240SlipDisplayTest, EnteringAQuantityOpensTheStockInquiryOncePerRow) {
  j5240::CJ5240View* view = OpenForm("J5240");
  ASSERT_NE(view, nullptr);
  j5240::CJ5240Doc& doc = *view->GetDocument();
  int inquiries = 0;
  // The inquiry command is bound to a counter, so the test counts how often it is raised.
  view->BindCommand(32788, [&] { ++inquiries; });
  view->state().stockQtySetting = 2;
  Line(doc, 0, 0);
  Line(doc, 1, 0);
  Line(doc, 2, 3);
  // Lines counted in pieces: a quantity worked from cases is not typed into.
  for (int32_t row : {0, 1})
    doc.slip().GetLineRecord(row)->NJucdHako = 0;
  // The lines are shown only after the case counts are cleared, so the grid is filled from the
  // final records.
  view->slipDisplay().ShowLine(-1);
  nuvclient::CNuvTbl2& grid = *view->detailGrid();
  grid.SetFocus();
  // The clerk clicks the cell.
  const auto enter = [&](const char* key, int32_t row) {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    grid.GetCellRect(0, key, row, &left, &top, &right, &bottom);
    // The click lands in the middle of the rectangle the grid reports, so the cell is entered
    // through the widget's own mouse handling.
    QTest::mouseClick(grid.widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint((left + right) / 2, (top + bottom) / 2));
    ProcessEvents();
  };
  enter("SURYO", 0);
  EXPECT_EQ(view->state().inputItem, 40);
  EXPECT_EQ(inquiries, 1);
  enter("SURYO", 0);
  EXPECT_EQ(inquiries, 1);  // the same cell twice in a row
  enter("TANKA", 0);
  enter("SURYO", 0);
  EXPECT_EQ(inquiries, 2);  // back from another column
  enter("SURYO", 1);
  EXPECT_EQ(inquiries, 3);
  // A discount line has no stock; its quantity is the discount rate.
  enter("SURYO", 2);
  EXPECT_EQ(inquiries, 3);
  EXPECT_EQ(FocusedId(*view), 19028);
}

// A line's number cells take the formats of its digits; a discount line only its quantity,
// amount and profit. Its tax cells are coloured by row, a reduced rate in a colour of its own.
TEST_F(J5240SlipDisplayTest, ALinesCellFormatsAndTaxColoursFollowTheLine) {
  j5240::CJ5240View* view = OpenForm("J5240");
  ASSERT_NE(view, nullptr);
  j5240::CJ5240Doc& doc = *view->GetDocument();
  nuvclient::CNuvTbl2& grid = *view->detailGrid();
  // Formats come back as decimal text, hence std::to_string around the expected hexadecimal
  // values: 0x05000020 is compared as "83886112".
  const auto format = [&](const char* key, int32_t row) {
    return nuvclient::ValueText(grid.GetCellAttr(0, key, 2, row));
  };
  j5240::OrderSlipLine& line = *doc.slip().GetLineRecord(0);
  // In the table, 1, 2 and 3 digits turn the second byte into 21, 22 and 24. The prices lead with
  // 07, except in the case with taxIncluded 1, where they lead with 05 like the quantity.
  const struct {
    int16_t kind, quantityDigits, priceDigits, taxIncluded;
    int32_t quantity, price, standard;
  } cases[] = {{0, 0, 0, 0, 0x05000020, 0x07000020, 0x07000020},
               {0, 2, 1, 0, 0x05220020, 0x07210020, 0x07210020},
               {0, 3, 2, 1, 0x05240020, 0x05220020, 0x05220020}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.quantityDigits) + "/" + std::to_string(c.priceDigits));
    line.NJucdMkbn = c.kind;
    line.NJucdSketa = c.quantityDigits;
    line.NJucdTketa = c.priceDigits;
    line.NJucdNSmsmZkbn = c.taxIncluded;
    view->slipDisplay().SetLineCellFormats(0);
    EXPECT_EQ(format("SURYO", 0), std::to_string(c.quantity));
    EXPECT_EQ(format("TANKA", 0), std::to_string(c.price));
    EXPECT_EQ(format("HKAKAKU", 0), std::to_string(c.standard));
  }
  // A discount line keeps the unit price's format of before.
  const std::string before = format("TANKA", 0);
  // The line still has three quantity digits from the last case, which gave 0x05240020; as a
  // discount line it must get 0x05210020 whatever its digits.
  line.NJucdMkbn = 3;
  view->slipDisplay().SetLineCellFormats(0);
  EXPECT_EQ(format("SURYO", 0), std::to_string(0x05210020));
  EXPECT_EQ(format("TANKA", 0), before);

  std::string reduced, standard;
  // The codes are taken from the document's own tax rates, the last of each sort winning; the
  // assertions after the loop stop the test if either sort is absent.
  for (int k = 0; k < doc.GetTaxRateCount(); ++k) {
    const nuvtools::TaxCodeRecord& code = doc.GetTaxRateEntry(k);
    (code.TaxRateReducedFlg == 1 ? reduced : standard) = code.TaxRateCode;
  }
  ASSERT_FALSE(reduced.empty());
  ASSERT_FALSE(standard.empty());
  const auto colour = [&](const char* key, int32_t attr, int32_t row) {
    return nuvclient::ValueText(grid.GetCellAttr(0, key, attr, row));
  };
  // No line is filled at rows 4 and 5: the row and the code passed in are enough to colour the
  // cells.
  view->slipDisplay().SetTaxCellColors(4, reduced);
  view->slipDisplay().SetTaxCellColors(5, standard);
  EXPECT_NE(colour("ZEIKUBUN", 10, 4), colour("ZEI", 13, 5));
  // The dummy columns must take the same colour as the tax cells they go with, ZEIDUMMY2 with
  // ZEIKUBUN and ZEIDUMMY with ZEI.
  EXPECT_EQ(colour("ZEIKUBUN", 10, 4), colour("ZEIDUMMY2", 10, 4));
  EXPECT_EQ(colour("ZEI", 13, 5), colour("ZEIDUMMY", 13, 5));
}

}  // namespace
