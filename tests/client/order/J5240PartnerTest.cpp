// The partner typed as a clerk types it: the partner panel shows its names, address, telephone
// and (order received) tax mode and billing customer; a second partner on a slip with lines works
// every line's tax class and tax again.
#include <gtest/gtest.h>

#include <string>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "platform/sample/SampleCompany.h"
#include "tests/client/order/OrderViewFixture.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;

class J5240PartnerTest : public order_test::OrderFormTest {
 protected:
  void SetUp() override {
    OrderFormTest::SetUp();
    panel_ = dynamic_cast<nuvclient::CNuvTbl2*>(view_->GetDlgItem(19027));
    ASSERT_NE(panel_, nullptr);
    ASSERT_EQ(FocusedId(*view_), 19001);
  }
  std::string Panel(const char* key) const {
    return nuvclient::ValueText(panel_->GetCellValue(0, key, 0));
  }
  void Type(const std::string& text) {
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "typing " << text;
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
  }
  // From the partner field: the code typed over whatever it holds, then Enter.
  void TypePartner(const std::string& code) {
    // The header's fields take the input through the form's floating editor.
    ASSERT_EQ(view_->state().inputItem, 2);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(code);
    Key(Qt::Key_Return);
  }

  nuvclient::CNuvTbl2* panel_ = nullptr;
};

TEST_P(J5240PartnerTest, ThePartnerPanelShowsThePartnerTyped) {
  Key(Qt::Key_Return);
  TypePartner(orderReceived() ? "C003" : "S001");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_NE(view_->state().inputItem, 2);
  const j5240::OrderSlipHeader& h = doc_->working().header;
  EXPECT_EQ(Panel("NAME1"), h.NJuchMatchPersonLastName.Utf8());
  EXPECT_FALSE(Panel("NAME1").empty());
  EXPECT_EQ(Panel("TEL"), "TEL：");
  EXPECT_EQ(Panel("FAX"), "FAX：");
  if (orderReceived()) {
    EXPECT_FALSE(Panel("ADRESS1").empty());
    // Nagoya is billed through Osaka.
    EXPECT_EQ(Panel("ZEIH"), "消費税：");
    EXPECT_EQ(Panel("ZEI"), "請求書一括");
    EXPECT_EQ(Panel("SEIKYUH"), "請求先：");
    EXPECT_FALSE(Panel("SEIKYU").empty());
    EXPECT_EQ(h.NJuchNTmsmOcdOldID, components::sample::kCustomerOsaka);
    EXPECT_EQ(h.NJuchTanOldID, components::sample::kEmployeeSuzuki);
    EXPECT_EQ(view_->GetDlgItemText(19059), h.NJuchEmployeeCode.Utf8());
  }
  SavePicture(*view_->GetTopLevelFrame()->widget(), std::string("partner-") + GetParam() + ".png");

  // A customer billed to itself has no billing row, whatever was shown before.
  for (int i = 0; i < 20 && view_->state().inputItem != 2; ++i)
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
  TypePartner(orderReceived() ? "C001" : "S003");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(doc_->working().header.NJuchNTmsmTcd.Utf8(), orderReceived() ? "C001" : "S003");
  if (orderReceived()) {
    EXPECT_EQ(Panel("SEIKYUH"), "");
    EXPECT_EQ(Panel("SEIKYU"), "");
  }
  EXPECT_EQ(Panel("NAME1"), doc_->working().header.NJuchMatchPersonLastName.Utf8());
}

// A new partner on a slip with lines: each line's tax class and rate are those of the slip's
// date for the line's product, its tax worked from its amount again.
TEST_P(J5240PartnerTest, ANewPartnerWorksTheLinesTaxAgain) {
  Key(Qt::Key_Return);
  TypePartner(orderReceived() ? "C001" : "S001");
  nuvclient::CNuvTbl2& grid = *view_->detailGrid();
  for (int i = 0; i < 14 && CurrentCell(grid) != "SCODE@0"; ++i)
    Key(Qt::Key_Return);
  ASSERT_EQ(CurrentCell(grid), "SCODE@0");
  Type("P006");
  Key(Qt::Key_Return);
  j5240::OrderSlipLine& line = doc_->working().lines[0];
  ASSERT_EQ(line.NJucdNSmsmOldID, components::sample::kProductNotebook);
  const Currency rate = line.NJucdTaxRate;
  const std::string code = line.NJucdTaxCode.Utf8();
  EXPECT_EQ(rate, Currency::Text("0.1"));
  // A line left at another rate (as the slip had it for an earlier date) ...
  line.NJucdKingaku = Currency::Int(1000);
  line.NJucdTaxRate = Currency::Text("0.08");
  if (orderReceived())
    line.NJucdTaxCode.AssignUtf8("08");
  line.NJucdSotozei = Currency::Int(80);
  TakeBoxes();
  // ... is worked again when the partner changes.
  for (int i = 0; i < 20 && view_->state().inputItem != 2; ++i)
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
  TypePartner(orderReceived() ? "C002" : "S002");
  EXPECT_EQ(doc_->working().header.NJuchNTmsmTcd.Utf8(), orderReceived() ? "C002" : "S002");
  EXPECT_EQ(line.NJucdTaxRate, rate);
  EXPECT_EQ(line.NJucdTaxCode.Utf8(), code);
  if (orderReceived()) {
    EXPECT_EQ(line.NJucdSotozei, Currency::Int(100));
    EXPECT_EQ(nuvclient::ValueText(grid.GetCellValue(0, "ZEIKUBUN", 0)), code);
  }
}

INSTANTIATE_TEST_SUITE_P(BothModes, J5240PartnerTest, ::testing::Values("J5240", "P5240"));

}  // namespace
