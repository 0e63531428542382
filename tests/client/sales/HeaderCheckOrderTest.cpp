// Units (the header's fields set and its items entered by code; the clerk's own road by keys on X
// is the clerk suite's, tests/clerk):
// The header checked before the lines, a reference window or a slip command, on a real site with
// the screen opened by the host frame: the sales, billing and arrival dates before the slip
// class, number and customer, each refusal bringing the input back to its date; a slip that
// cannot be changed passes at once; the customer window waits for good dates; and the arrival
// date following the direct-delivery destination taken or cleared.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderFieldChecks.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Button.h"
#include "platform/ui/controls/GridStyles.h"
#include "tests/client/sales/DestinationRows.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace header_check_order_test {

using com::HRESULT;
using com::Variant;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr int32_t kSales = 19007, kBilling = 19009, kArrival = 19013, kBox = 19105;
constexpr int32_t kDay = 20240515;

// A destination every code names: its delivery days and the day its use ends.
class Destination : public com::Object<Destination, components::IMasterCodeQuery> {
 public:
  Destination(int32_t days, int32_t end) : days_(days), end_(end) {}
  HRESULT OpenPartner(int16_t, int16_t, int32_t, const std::string& code, int32_t,
                      ado::RecordsetPtr& rows) override {
    rows = sales_test::DestinationRows(code, 0, days_, end_);
    return com::S_OK;
  }
  HRESULT Open(int16_t, int32_t, const std::string&, int32_t, ado::RecordsetPtr&) override {
    return com::E_NOTIMPL;
  }

 private:
  int32_t days_, end_;
};

class HeaderCheckOrderTest : public sales_test::SalesFormFixture<> {
 protected:
  HeaderCheckOrderTest() : SalesFormFixture({.windows = sales_test::FormWindows::kAsOpened}) {}

  void PrepareForm() override {
    // The slip number is typed, so an empty one is refused when the check reaches it.
    view_->headerState().autoNumber = false;
    view_->ShowDefaultDates(kDay);
    sales_test::TypeSlipNumberAndCustomer(*view_);
    ASSERT_EQ(header().NDfhLink1OldID, sample::kCustomerTokyo);
    answers.boxes.clear();
  }

  j6360::HeaderNavigation& nav() { return view_->headerNavigation(); }
  j6360::SalesSlipHeader& header() { return doc_->working().header; }
  int32_t item() const { return view_->inputOrder().curItem; }
  void Enter(int32_t item) { sales_test::EnterHeaderItem(*view_, item); }
  nuvclient::CNuvDateTimeCtrl* DateControl(int32_t id) const {
    return dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(id));
  }
  int32_t Date(int32_t id) const { return DateControl(id)->get_Date(); }
  void SetDate(int32_t id, int32_t date) { DateControl(id)->put_Date(date); }
  ui::CButton* Box() const { return dynamic_cast<ui::CButton*>(view_->GetDlgItem(kBox)); }
  // The arrival date by hand: the box on and `date` in its control.
  void ArrivalOn(int32_t date) {
    Box()->EnableWindow(true);
    Box()->SetCheck(ui::BST_CHECKED);
    view_->GetDlgItem(kArrival)->EnableWindow(true);
    SetDate(kArrival, date);
  }
  int32_t CellStyle(const char* key) const {
    return view_->detailGrid()->GetCellAttr(0, key, ui::kAttrStyle, -1).ToI4();
  }
  // The message numbers of the boxes shown (0 for a text of no listed number); cleared.
  std::vector<int32_t> Messages() {
    const auto numbers =
        sales_test::MessageNumbers(answers.boxes, {1772, 1789, 1822, 1846, 4987, 6534, 6539});
    answers.boxes.clear();
    return numbers;
  }
};

TEST_F(HeaderCheckOrderTest, TheDatesAreCheckedBeforeTheSlipNumberAndEachRefusalReturnsToItsDate) {
  // The slip number is empty in every case: a date check that came after it would show 1789.
  const struct {
    const char* what;
    int32_t sales, billing, arrival;  // arrival 0: the box off
    int32_t current;
    std::vector<int32_t> messages;
    int32_t itemAfter;  // -1 not looked at
    int32_t shown;      // the refused control afterwards, 0 not looked at
  } cases[] = {
      {"the sales date on the closing day",
       20240131,
       kDay,
       0,
       j6360::kItemEstimate,
       {4987},
       j6360::kItemSalesDate,
       20240201},
      {"a billing date before the company's first",
       kDay,
       20190301,
       0,
       j6360::kItemEstimate,
       {1822},
       j6360::kItemBillingDate,
       20190401},
      {"an arrival date before the sales date",
       kDay,
       kDay,
       20240514,
       j6360::kItemEstimate,
       {6539},
       j6360::kItemArrivalDate,
       kDay},
      // The customer being left is checked with the arrival date later.
      {"the same arrival date left from the customer",
       kDay,
       kDay,
       20240514,
       j6360::kItemCustomer,
       {1789},
       -1,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    view_->SetDlgItemText(19101, "");
    SetDate(kSales, c.sales);
    SetDate(kBilling, c.billing);
    if (c.arrival != 0)
      ArrivalOn(c.arrival);
    else
      Box()->SetCheck(ui::BST_UNCHECKED);
    view_->inputOrder().curItem = c.current;
    EXPECT_FALSE(nav().CheckHeaderBeforeGrid());
    ProcessEvents();
    EXPECT_EQ(Messages(), c.messages);
    if (c.itemAfter >= 0) {
      EXPECT_EQ(item(), c.itemAfter);
    }
    const int32_t control = c.itemAfter == j6360::kItemSalesDate     ? kSales
                            : c.itemAfter == j6360::kItemBillingDate ? kBilling
                                                                     : kArrival;
    if (c.shown != 0) {
      EXPECT_EQ(Date(control), c.shown);
      EXPECT_TRUE(view_->GetDlgItem(control)->widget()->hasFocus() ||
                  view_->GetDlgItem(control)->widget()->isAncestorOf(QApplication::focusWidget()))
          << "the refused date takes the input";
    }
  }

  // A slip that cannot be changed passes whatever its header holds.
  SetDate(kSales, 20240131);
  header().NDfhPast = 2;
  EXPECT_TRUE(nav().CheckHeaderBeforeGrid());
  header().NDfhPast = 0;
  header().NDfhCheckDate = kDay;
  header().NDfhCheckUserID.AssignUtf8("yamada");
  EXPECT_TRUE(nav().CheckHeaderBeforeGrid());
  EXPECT_EQ(Messages(), std::vector<int32_t>{});
  EXPECT_EQ(Date(kSales), 20240131);
  header().NDfhCheckDate = 0;
  header().NDfhCheckUserID.AssignUtf8("");

  // A header that passes opens the product and warehouse cells of every row, keeping the
  // product cell's reference button.
  SetDate(kSales, kDay);
  Box()->SetCheck(ui::BST_UNCHECKED);
  view_->SetDlgItemText(19101, "7");
  for (const char* key : {"SCODE", "SOUKO"})
    view_->detailGrid()->SetCellAttr(0, key, ui::kAttrStyle, -1,
                                     Variant(static_cast<int32_t>(ui::CS_VCENTER)));
  view_->detailGrid()->SetCellAttr(0, "SCODE", ui::kAttrStyle, -1,
                                   Variant(static_cast<int32_t>(ui::CS_REFBUTTON)));
  view_->inputOrder().curItem = j6360::kItemEstimate;
  EXPECT_TRUE(nav().CheckHeaderBeforeGrid());
  EXPECT_EQ(Messages(), std::vector<int32_t>{});
  EXPECT_EQ(CellStyle("SCODE"), static_cast<int32_t>(ui::CS_REFBUTTON | ui::CS_EDITABLE));
  EXPECT_EQ(CellStyle("SOUKO"), static_cast<int32_t>(ui::CS_VCENTER | ui::CS_EDITABLE));
}

TEST_F(HeaderCheckOrderTest, TheCustomerWindowWaitsForAGoodArrivalDate) {
  ArrivalOn(20240514);
  Enter(j6360::kItemEmployee);
  QTest::mouseClick(view_->GetDlgItem(19014)->widget(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(4, 4));
  ProcessEvents();
  EXPECT_EQ(Messages(), std::vector<int32_t>{6539});
  EXPECT_EQ(item(), j6360::kItemArrivalDate);
  EXPECT_EQ(Date(kArrival), kDay);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照")))
        << "no reference window opens";
}

TEST_F(HeaderCheckOrderTest, TheArrivalDateFollowsTheDirectDeliveryDestination) {
  j6360::HeaderFieldChecks& checks = view_->headerChecks();
  header().NDfhNTmsmDeliveryDays = 5;
  const struct {
    const char* what;
    int16_t kind;     // the customer's arrival-date kind
    int32_t arrival;  // by hand: the slip's date with the box on; 0 the box off
    int32_t days, end;
    const char* code;  // "" the destination cleared
    std::vector<int32_t> messages;
    bool checked;
    int32_t shown, stored;
  } cases[] = {
      {"computed from the destination's days",
       2,
       0,
       2,
       99991231,
       "D777",
       {},
       true,
       20240517,
       20240517},
      // (the computed date is only shown: the slip takes the control's date as it is registered)
      {"computed from the customer's again", 2, 0, 2, 99991231, "", {}, true, 20240520, 0},
      {"by hand, before the destination's last day",
       1,
       20240530,
       2,
       20240525,
       "D778",
       {6534},
       true,
       20240524,
       20240524},
      {"by hand, the box off", 1, 0, 2, 20240525, "D779", {}, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    com::ClassOverride provider(
        components::kClsidMasterCodeQueryComponent, [&](const com::IID& iid, void** out) {
          return com::MakeObject<Destination>(c.days, c.end)->QueryInterface(iid, out);
        });
    header().NDfhKijun = c.kind;
    header().NDfhYmd3 = c.arrival;
    if (c.arrival != 0)
      ArrivalOn(c.arrival);
    else
      Box()->SetCheck(ui::BST_UNCHECKED);
    Enter(j6360::kItemDirect);
    view_->SetDlgItemText(19086, c.code);
    EXPECT_TRUE(checks.LeaveDirectDelivery());
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Box()->GetCheck() == ui::BST_CHECKED, c.checked);
    if (c.shown != 0) {
      EXPECT_EQ(Date(kArrival), c.shown);
    }
    EXPECT_EQ(header().NDfhYmd3, c.stored);
  }
}

}  // namespace header_check_order_test
