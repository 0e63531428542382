// A unit of the whole form's entry (the header's numbering set and the first item entered by
// code, the rest typed into the focused widget offscreen; the clerk's own road by keys on X is the
// clerk suite's, tests/clerk):
// A whole sales slip typed from the slip class to the last line, with the
// keyboard only (Enter, Tab and the arrows, the dates typed into their controls), registered with
// the register button and read back from the database the real sales slip server wrote: the
// header items, the lines, their amounts and tax are what the form showed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "platform/sample/SampleCompany.h"
#include "platform/tools/RegistrySettings.h"
#include "platform/ui/Interaction.h"
#include "platform/win/Profile.h"
#include "platform/win/Registry.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

class WholeSlipEntryTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareSite() override {
    // The company uses three project classes and keeps projects 2 and 3 in the slip's header;
    // the register button registers at once, after its question.
    session().Execute(
        "INSERT INTO Pj (PjCode, PjName, PjPjClassCode, PjStartDate, PjEndDate) VALUES "
        "('P2-01', '新店舗計画', '200', 20240101, 20241231)");
    session().Execute(
        "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
        "VALUES ('100', '工事', 5, 0), ('200', '企画', 5, 0), ('300', '部内', 5, 0)");
    win::WritePrivateProfileString("NInpConfig", "NSync_inp", "1", "NUVO.CFG");
    // The servers take the projects of a class whose program switch enables it.
    win::RegistryBatch switches;
    switches.SetDword(win::RegistryRoot::LocalMachine, std::string(nuvtools::kClientKey) + "\\200",
                      "200", 0);
    switches.Commit();
  }
  void PrepareForm() override {
    // A clerk who sees costs; slip numbers typed, as for the typed-number classes.
    doc_->SetUserAuthorityArari(1);
    view_->SelectGridLayout(2, false);
    view_->headerState().autoNumber = false;
    view_->SetDlgItemText(19101, "");
    view_->ShowDefaultDates(20240515);
    answers.boxes.clear();
  }

  int32_t item() const { return view_->inputOrder().curItem; }
  void Type(const std::string& text) { sales_test::TypeEachKey(text); }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    sales_test::PressKey(key, mods);
  }
  void Keys(Qt::Key key, int times) {
    for (int i = 0; i < times; ++i)
      Key(key);
  }
  std::string Current() const { return sales_test::CurrentCell(*grid_); }
  Currency Number(const char* key, int32_t row) const {
    return sales_test::CellNumber(*grid_, key, row);
  }
  std::string Cell(const char* key, int32_t row) const {
    return sales_test::CellText(*grid_, key, row);
  }
  void NoBoxes() {
    for (const auto& box : answers.boxes)
      ADD_FAILURE() << box.text;
    answers.boxes.clear();
  }
};

TEST_F(WholeSlipEntryTest, AClerkTypesASlipWithTheKeysAndTheServerStoresWhatTheFormShowed) {
  // The header, item by item.
  sales_test::EnterHeaderItem(*view_, j6360::kItemSlipClass);
  Type("0");
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemSalesDate);
  Type("20240603");
  Key(Qt::Key_Tab);
  ASSERT_EQ(item(), j6360::kItemBillingDate);
  Key(Qt::Key_Down);
  ASSERT_EQ(item(), j6360::kItemSlipNumber);
  Type("4321");
  Key(Qt::Key_Right);
  ASSERT_EQ(item(), j6360::kItemCustomer);
  Type("C004");  // a customer taxed on each slip
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemEstimate);
  Key(Qt::Key_Return);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemDirect);
  Type("C003");
  Key(Qt::Key_Tab);
  ASSERT_EQ(item(), j6360::kItemContact);
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemEmployee);
  Key(Qt::Key_A, Qt::ControlModifier);
  Type("0002");  // Suzuki, of purchasing (201) at the sales date
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemDepartment);
  EXPECT_EQ(view_->GetDlgItemText(19083), "201");
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemProject2);
  Type("P2-01");
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemProject3);
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemRemarks);
  Type("至急");
  Key(Qt::Key_Return);
  Keys(Qt::Key_Return, 2);  // class code, slip kind
  ASSERT_EQ(Current(), "SCODE@0");
  NoBoxes();

  // Notebooks: twelve at 160, then a gross profit of 1,200 prices them at 180.
  Type("P006");
  Key(Qt::Key_Return);
  ASSERT_EQ(Current(), "SOUKO@0");
  Keys(Qt::Key_Tab, 4);  // warehouse, class, pieces, cases kept
  Key(Qt::Key_Return);   // name kept
  ASSERT_EQ(Current(), "SURYO@0");
  Type("12");
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);  // unit kept
  ASSERT_EQ(Current(), "TANKA@0");
  Type("160");
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);  // cost unit price kept
  ASSERT_EQ(Current(), "ARARI@0");
  Type("1200");
  Key(Qt::Key_Return);
  EXPECT_EQ(Number("TANKA", 0), Currency::Int(180));
  Keys(Qt::Key_Tab, 5);  // rate, remarks, list price, arrival mark, tax code
  ASSERT_EQ(Current(), "SCODE@1");
  // Juice: five cases of one, the unit price typed over the customer's.
  Type("P001");
  Keys(Qt::Key_Tab, 4);
  ASSERT_EQ(Current(), "HAKOSU@1");
  Type("5");
  Key(Qt::Key_Return);
  ASSERT_EQ(Current(), "HINMEI@1");
  Keys(Qt::Key_Return, 2);  // name, unit: the quantity follows the cases
  ASSERT_EQ(Current(), "TANKA@1");
  Type("250");
  Key(Qt::Key_Return);
  NoBoxes();

  // What the form shows, before it is registered.
  struct Shown {
    int32_t product;
    Currency quantity, price, amount, cost;
    std::string taxCode;
  };
  std::vector<Shown> shown;
  for (int row = 0; row < 2; ++row)
    shown.push_back({doc_->GetRowPtr(row)->NDfNSmsmOldID, Number("SURYO", row),
                     Number("TANKA", row), Number("URIAGE", row), Number("GENKA", row),
                     Cell("ZEIKUBUN", row)});
  EXPECT_EQ(shown[1].quantity, Currency::Int(5));
  EXPECT_EQ(shown[1].amount, Currency::Int(1250));
  const std::string amountTotal = view_->GetDlgItemText(19059);
  const std::string taxTotal = view_->GetDlgItemText(19091);
  EXPECT_EQ(amountTotal, "3,410");  // 2,160 + 1,250
  EXPECT_EQ(taxTotal, "316");       // 10 % of 2,160 and the reduced 8 % of 1,250

  // The register button, answered yes: the server stores the slip and the form starts afresh.
  answers.answers = {ui::IDYES};
  QTest::mouseClick(view_->GetDlgItem(19021)->widget(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(4, 4));
  ProcessEvents();
  EXPECT_EQ(sales_test::MessageNumbers(answers.boxes, {1819}), std::vector<int32_t>{1819});
  answers.boxes.clear();
  const int32_t id = Value("SELECT NDfhID FROM NDfh WHERE NDfhDenno = 4321").ToI4();
  ASSERT_GT(id, 0) << "the slip is stored under the number typed";
  EXPECT_EQ(doc_->working().header.NDfhLink1OldID, 0) << "a new slip on the form";
  const std::string where = " FROM NDfh WHERE NDfhID = " + std::to_string(id);
  EXPECT_EQ(Value("SELECT NDfhYmd1" + where).ToI4(), 20240603);
  EXPECT_EQ(Value("SELECT NDfhYmd2" + where).ToI4(), 20240603);
  EXPECT_EQ(Value("SELECT NDfhDenku" + where).ToI4(), 0);
  EXPECT_EQ(Value("SELECT NDfhLink1OldID" + where).ToI4(), sample::kCustomerFukuoka);
  EXPECT_EQ(Value("SELECT NDfhCykOldID" + where).ToI4(), sample::kCustomerNagoya);
  EXPECT_EQ(Value("SELECT NDfhTanOldID" + where).ToI4(), sample::kEmployeeSuzuki);
  EXPECT_EQ(Value("SELECT NDfhBmnOldID" + where).ToI4(), sample::kDepartmentPurchase);
  EXPECT_EQ(Value("SELECT NDfhPj2ID FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4(),
            Value("SELECT PjID FROM Pj WHERE PjCode = 'P2-01'").ToI4());
  EXPECT_EQ(Value("SELECT NDfhTekmei" + where).ToText(), "至急");
  EXPECT_EQ(Value("SELECT NDfhKingaku1" + where).ToCy(), Currency::Int(3410));
  auto lines = session().Prepare(
      "SELECT NDfNSmsmOldID, NDfSuryo, NDfTanka, NDfKingaku, NDfGenka, NDfTaxCode, NDfPj2ID "
      "FROM NDf WHERE NDfNHedID = ? AND NDfMkbn <> 7 ORDER BY NDfEda");
  lines.Bind(1, com::Variant(id));
  size_t row = 0;
  while (lines.Step()) {
    SCOPED_TRACE(row);
    ASSERT_LT(row, shown.size());
    EXPECT_EQ(lines.Get(0).ToI4(), shown[row].product);
    EXPECT_EQ(lines.Get(1).ToCy(), shown[row].quantity);
    EXPECT_EQ(lines.Get(2).ToCy(), shown[row].price);
    EXPECT_EQ(lines.Get(3).ToCy(), shown[row].amount);
    EXPECT_EQ(lines.Get(4).ToCy(), shown[row].cost);
    EXPECT_EQ(lines.Get(5).ToText(), shown[row].taxCode);
    EXPECT_EQ(lines.Get(6).ToI4(), Value("SELECT PjID FROM Pj WHERE PjCode = 'P2-01'").ToI4())
        << "the header's project goes onto each line";
    ++row;
  }
  EXPECT_EQ(row, shown.size());
  auto taxLines =
      session().Prepare("SELECT NDfSotozei FROM NDf WHERE NDfMkbn = 7 AND NDfNHedID = ?");
  taxLines.Bind(1, com::Variant(id));
  Currency tax;
  while (taxLines.Step())
    tax += taxLines.Get(0).ToCy();
  EXPECT_EQ(tax, Currency::Int(316));
  NoBoxes();
}

}  // namespace
