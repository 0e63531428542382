// Units (the header's fields set and its items entered by code; the clerk's own road by keys on X
// is the clerk suite's, tests/clerk):
// The slip class named beside its field, on a real site with the form opened by the host: an
// unchanged class leaves the billing date the clerk typed alone, so the customer window and the
// header check meet that date; a slip shown after one of another class shows its own class.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/Utility.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/SlipDisplay.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/SalesFormFixture.h"

namespace slip_class_name_test {

using nuvo_test::ProcessEvents;

constexpr int32_t kBilling = 19009, kClassName = 19004;

class SlipClassNameTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareForm() override {
    view_->headerState().autoNumber = false;
    view_->SetDlgItemText(19101, "7");
    view_->ShowDefaultDates(20240515);
    // The clerk types class 0 and leaves it: the sales date is next.
    Enter(j6360::kItemSlipClass);
    Type("0");
    Key(Qt::Key_Return);
    answers.boxes.clear();
  }

  j6360::HeaderNavigation& nav() { return view_->headerNavigation(); }
  int32_t item() const { return view_->inputOrder().curItem; }
  void Enter(int32_t item) { sales_test::EnterHeaderItem(*view_, item); }
  void Type(const std::string& text) { sales_test::TypeKeys(text); }
  void Key(Qt::Key key) { sales_test::PressKey(key); }
  int32_t Date(int32_t id) const {
    return dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(id))->get_Date();
  }
  // The clerk moves on to the billing date and types it.
  void TypeBillingDate(const std::string& date) {
    Key(Qt::Key_Tab);
    ASSERT_EQ(item(), j6360::kItemBillingDate);
    Type(date);
  }
  std::vector<std::string> Boxes() {
    const auto texts = sales_test::BoxTexts(answers.boxes);
    answers.boxes.clear();
    return texts;
  }
};

TEST_F(SlipClassNameTest, ATypedBillingDateOutlivesTheHeaderCheckOfAnUnchangedClass) {
  ASSERT_EQ(view_->GetDlgItemText(kClassName), "掛売");
  ASSERT_EQ(item(), j6360::kItemSalesDate);
  TypeBillingDate("20240531");
  Key(Qt::Key_Tab);
  ASSERT_EQ(item(), j6360::kItemSlipNumber);
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemCustomer);
  Type("C001");
  Key(Qt::Key_Return);
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
  EXPECT_NE(item(), j6360::kItemCustomer);
  // Taken, and left alone by each later check of the header.
  EXPECT_EQ(Date(kBilling), 20240531);
  EXPECT_TRUE(nav().CheckHeaderBeforeGrid());
  EXPECT_EQ(Date(kBilling), 20240531);
  EXPECT_EQ(doc_->working().header.NDfhYmd2, 20240531);

  // A class changed and changed back follows the sales date again.
  view_->SetDlgItemText(19100, "1");
  EXPECT_TRUE(nav().LeaveSlipClass());
  EXPECT_FALSE(view_->GetDlgItem(kBilling)->IsWindowEnabled());
  view_->SetDlgItemText(19100, "0");
  EXPECT_TRUE(nav().LeaveSlipClass());
  EXPECT_EQ(Date(kBilling), 20240515);
}

TEST_F(SlipClassNameTest, TheCustomerWindowWaitsForAGoodBillingDate) {
  TypeBillingDate("20190301");
  QTest::mouseClick(view_->GetDlgItem(19014)->widget(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(4, 4));
  ProcessEvents();
  EXPECT_EQ(Boxes(), std::vector<std::string>{nuvclient::CUtility::LoadMessageText(1822)});
  EXPECT_EQ(item(), j6360::kItemBillingDate);
  EXPECT_EQ(Date(kBilling), 20190401);
  QWidget* control = view_->GetDlgItem(kBilling)->widget();
  EXPECT_TRUE(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()));
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照")))
        << "no reference window opens";
}

TEST_F(SlipClassNameTest, ASlipShownAfterOneOfAnotherClassShowsItsOwnClass) {
  const struct {
    int16_t denku;
    const char* name;
    const char* dateCaption;
  } cases[] = {{5, "仮納品", "出　荷　日"}, {0, "掛売", "売　上　日"}, {1, "現金", "売　上　日"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doc_->working().header.NDfhDenku = c.denku;
    view_->slipDisplay().ShowSlip();
    ProcessEvents();
    EXPECT_EQ(view_->GetDlgItemText(19100), std::to_string(c.denku));
    EXPECT_EQ(view_->GetDlgItemText(kClassName), c.name);
    EXPECT_EQ(view_->GetDlgItemText(19006), c.dateCaption);
  }
}

TEST_F(SlipClassNameTest, ARefusedClassOrNumberInTheHeaderCheckTakesTheInput) {
  view_->SetDlgItemText(19099, "C001");
  const struct {
    const char* what;
    const char* denku;
    const char* number;
    int32_t order;  // the linked order-received slip
    int32_t message, itemAfter, field;
    const char* shown;  // the refused field afterwards
  } cases[] = {
      {"a contract linked to an order", "6", "7", 3, 1796, j6360::kItemSlipClass, 19100, "0"},
      {"no slip number", "0", "", 0, 1789, j6360::kItemSlipNumber, 19101, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    doc_->working().header.NDfhNJuchID = c.order;
    view_->SetDlgItemText(19100, c.denku);
    view_->SetDlgItemText(19101, c.number);
    view_->inputOrder().curItem = j6360::kItemEstimate;
    EXPECT_FALSE(nav().CheckHeaderBeforeGrid());
    ProcessEvents();
    EXPECT_EQ(Boxes(), std::vector<std::string>{nuvclient::CUtility::LoadMessageText(c.message)});
    EXPECT_EQ(item(), c.itemAfter);
    // The number editor lies over the field, holding its text, and has the input.
    ui::CWnd* editor = view_->GetDlgItem(19085);
    ui::CRect over, under;
    editor->GetWindowRect(&over);
    view_->GetDlgItem(c.field)->GetWindowRect(&under);
    EXPECT_EQ(over.left, under.left);
    EXPECT_EQ(over.top, under.top);
    EXPECT_FALSE(view_->GetDlgItem(c.field)->IsWindowVisible());
    EXPECT_EQ(view_->GetDlgItemText(19085), c.shown);
    EXPECT_TRUE(editor->widget()->hasFocus());
  }
}

}  // namespace slip_class_name_test
