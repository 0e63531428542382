// Units (the dates and fields set and the items entered by code; the clerk's own road by keys on X
// is the clerk suite's, tests/clerk):
// The arrival and billing dates of the sales slip header on a real site: the arrival-date field
// by the customer's arrival-date kind, the check box and the date typed by the clerk, the dates
// refused outside the company's periods; projects that have not started by a new sales date
// taken off, the lines priced again when the date moves into another tax period, slip numbers
// proposed by the server, and what a shown slip and a new slip show besides their fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/Utility.h"
#include "client/sales/ArrivalDateField.h"
#include "client/sales/FormCommands.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderArrangement.h"
#include "client/sales/HeaderDateChecks.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LineEntry.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipNumberProposal.h"
#include "client/sales/SlipTotals.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Button.h"
#include "platform/ui/Frame.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/client/sales/SourceSlipRows.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using com::Variant;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr int32_t kSalesDate = 19007, kBillingDate = 19009, kArrivalDate = 19013;
constexpr int32_t kArrivalBox = 19105;

class HeaderDatesTest : public sales_test::SalesFormFixture<> {
 protected:
  HeaderDatesTest() : SalesFormFixture({.moreModules = {NUVO_NJUCREGIST_MODULE_PATH}}) {}

  void PrepareSite() override {
    session().Execute(
        "INSERT INTO Pj (PjCode, PjName, PjPjClassCode, PjStartDate, PjEndDate) VALUES "
        "('P2-02', '来期展示会', '200', 20240601, 20250331)");
    session().Execute(
        "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
        "VALUES ('100', '工事', 5, 0), ('200', '企画', 5, 0), ('300', '部内', 5, 0)");
  }
  void PrepareForm() override {
    view_->headerState().autoNumber = false;
    view_->SetDlgItemText(19101, "");
    view_->ShowDefaultDates(20240515);
    answers.boxes.clear();
  }

  j6360::SalesSlipHeader& header() { return doc_->working().header; }
  j6360::HeaderState& state() { return view_->headerState(); }
  int32_t item() const { return view_->inputOrder().curItem; }
  std::string Text(int32_t id) const { return view_->GetDlgItemText(id); }
  nuvclient::CNuvDateTimeCtrl* DateControl(int32_t id) const {
    return dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(id));
  }
  int32_t Date(int32_t id) const { return DateControl(id)->get_Date(); }
  void SetDate(int32_t id, int32_t date) { DateControl(id)->put_Date(date); }
  ui::CButton* Box() const { return dynamic_cast<ui::CButton*>(view_->GetDlgItem(kArrivalBox)); }
  bool Checked() const { return Box()->GetCheck() == ui::BST_CHECKED; }
  bool Enabled(int32_t id) const { return view_->GetDlgItem(id)->IsWindowEnabled(); }
  std::string Pane(int32_t index) const { return view_->GetTopLevelFrame()->GetPaneText(index); }
  std::string Billing() const { return view_->headerArrangement().billingState(); }
  // A placeholder covers a link field, or lies out of sight.
  bool Covering(int32_t id) const {
    ui::CRect rect;
    view_->GetDlgItem(id)->GetWindowRect(&rect);
    view_->ScreenToClient(&rect);
    return rect.left >= 0 && rect.Width() > 1;
  }
  void Enter(int32_t item) { sales_test::EnterHeaderItem(*view_, item); }
  void Type(const std::string& text) { sales_test::TypeKeys(text); }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    sales_test::PressKey(key, mods);
  }
  // Types the slip number and the customer into the header as a clerk does.
  void TypeCustomer(const std::string& code) {
    Enter(j6360::kItemSlipNumber);
    Type("1");
    Key(Qt::Key_Return);
    ASSERT_EQ(item(), j6360::kItemCustomer);
    Type(code);
    Key(Qt::Key_Return);
    ASSERT_EQ(header().NDfhNTmsmTcd.Utf8(), code);
  }
  // The message numbers of the boxes shown, 0 for a text of no listed number; cleared.
  std::vector<int32_t> Messages() {
    const auto numbers =
        sales_test::MessageNumbers(answers.boxes, {1822, 1823, 1846, 4987, 6533, 6534, 6539, 6757});
    answers.boxes.clear();
    return numbers;
  }
  static int32_t Insert(const std::string& table, const sales_test::Columns& columns) {
    return sales_test::InsertRow(table, columns);
  }
};

TEST_F(HeaderDatesTest, TheArrivalDateFieldFollowsItsModes) {
  // The slip and the settings the field is set on.
  struct Given {
    int mode;
    bool keepOld;
    int32_t slipDate;  // NDfhYmd3
    int16_t denku;     // slip class
    bool direct;       // a direct-delivery destination is set
    int32_t customerDays, directDays, limit, last;
    int16_t editState;
  };
  struct Want {
    int32_t answer;
    bool boxOn, checked, dateOn;
    int32_t shown;  // the date control, 0 not looked at
    std::vector<int32_t> messages;
  };
  struct Case {
    const char* name;
    Given given;
    Want want;
  };
  const Case cases[] = {
      {"off", {0, false, 20240520, 0, false, 3, 0, 0, 0, 0}, {0, false, false, false, 0, {}}},
      {"hand, no date",
       {1, false, 0, 0, false, 3, 0, 0, 0, 0},
       {0, true, false, false, 20240515, {}}},
      {"hand", {1, false, 20240520, 0, false, 3, 0, 0, 0, 0}, {0, true, true, true, 20240520, {}}},
      {"hand, before the sales date",
       {1, false, 20240510, 0, false, 3, 0, 0, 0, 0},
       {0, true, true, true, 20240515, {6539}}},
      {"hand, past the destination",
       {1, false, 20240520, 0, true, 3, 5, 20240518, 0, 0},
       {20240517, true, true, true, 20240517, {6534}}},
      {"computed",
       {2, true, 0, 0, false, 3, 0, 0, 0, 0},
       {20240518, true, true, true, 20240518, {}}},
      {"computed for the destination",
       {2, true, 0, 0, true, 3, 5, 0, 0, 0},
       {20240520, true, true, true, 20240520, {}}},
      {"computed two days past the destination",
       {2, true, 0, 0, true, 3, 5, 20240518, 0, 0},
       {20240517, true, true, true, 20240517, {6534}}},
      {"computed past the last date",
       {2, true, 0, 0, false, 3, 0, 0, 20240516, 0},
       {20240516, true, true, true, 20240516, {1823}}},
      {"the slip's own",
       {2, false, 20240525, 0, false, 3, 0, 0, 0, 0},
       {20240525, true, true, true, 20240525, {}}},
      {"a stored slip without one",
       {2, false, 0, 0, false, 3, 0, 0, 0, 1},
       {20240515, true, false, false, 0, {}}},
      {"contract class",
       {1, false, 20240520, 6, false, 3, 0, 0, 0, 0},
       {0, false, false, false, 0, {}}},
      {"read only",
       {11, false, 20240520, 0, false, 3, 0, 0, 0, 2},
       {0, false, true, false, 20240520, {}}},
  };
  j6360::ArrivalDateField& field = view_->arrivalDate();
  for (const Case& c : cases) {
    const Given& g = c.given;
    header().NDfhYmd3 = g.slipDate;
    header().NDfhDenku = g.denku;
    header().NDfhNTmsm3Tcd.AssignUtf8(g.direct ? "C003" : "");
    header().NDfhNTmsmDeliveryDays = g.customerDays;
    header().NDfhNTmsm3DeliveryDays = g.directDays;
    state().arrivalLimit = g.limit;
    state().bounds.last = g.last;
    doc_->SetEditState(g.editState);
    SetDate(kArrivalDate, 20240101);
    const Want& w = c.want;
    EXPECT_EQ(field.SetArrivalDate(g.mode, g.keepOld), w.answer) << c.name;
    EXPECT_EQ(Box()->IsWindowEnabled(), w.boxOn) << c.name;
    EXPECT_EQ(Checked(), w.checked) << c.name;
    EXPECT_EQ(Enabled(kArrivalDate), w.dateOn) << c.name;
    if (w.shown != 0) {
      EXPECT_EQ(Date(kArrivalDate), w.shown) << c.name;
    }
    EXPECT_EQ(Messages(), w.messages) << c.name;
  }
  // An approved slip whose customer asks for an arrival date keeps the box and the register
  // button open; so that the arrival date alone may be registered.
  header().NDfhDenku = 0;
  header().NDfhYmd3 = 0;
  header().NDfhKijun = 1;
  doc_->SetEditState(9);
  view_->GetDlgItem(19021)->EnableWindow(false);
  field.SetArrivalDate(11, false);
  EXPECT_TRUE(Box()->IsWindowEnabled());
  EXPECT_FALSE(Enabled(kArrivalDate));
  EXPECT_TRUE(Enabled(19021));
}

TEST_F(HeaderDatesTest, ACustomerBilledOnArrivalGetsItsDateAndTheClerkChangesItThroughTheBox) {
  session().Execute(
      "UPDATE NTmsm SET NTmsmRevenueType = 2, NTmsmDeliveryDays = 3 WHERE NTmsmTcd = 'C001'");
  TypeCustomer("C001");
  EXPECT_EQ(header().NDfhKijun, 2);
  EXPECT_EQ(header().NDfhYmd3, 20240518);
  EXPECT_TRUE(Checked());
  EXPECT_TRUE(Enabled(kArrivalDate));
  EXPECT_EQ(Date(kArrivalDate), 20240518);
  const int32_t left = item();
  // The clerk clears the box: the slip has no arrival date, the input is on the arrival date.
  Box()->Click();
  ProcessEvents();
  EXPECT_FALSE(Checked());
  EXPECT_EQ(header().NDfhYmd3, 0);
  EXPECT_FALSE(Enabled(kArrivalDate));
  EXPECT_EQ(item(), j6360::kItemArrivalDate);
  EXPECT_EQ(Pane(0), nuvclient::CUtility::LoadHintText(6308));
  // Alt+D turns it back on.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
  ProcessEvents();
  EXPECT_TRUE(Checked());
  EXPECT_EQ(header().NDfhYmd3, 20240518);
  // A date before the sales date is refused and replaced by it; the input stays.
  DateControl(kArrivalDate)->SetFocusPart(4);
  ProcessEvents();
  Type("20240510");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Messages(), std::vector<int32_t>{6539});
  EXPECT_EQ(Date(kArrivalDate), 20240515);
  EXPECT_EQ(header().NDfhYmd3, 20240515);
  EXPECT_EQ(item(), j6360::kItemArrivalDate);
  // A good date is taken, the slip read again with the masters of that date, and the input goes
  // back to the item it came from.
  DateControl(kArrivalDate)->SetFocusPart(4);
  ProcessEvents();
  Type("20240521");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Messages(), std::vector<int32_t>{});
  EXPECT_EQ(header().NDfhYmd3, 20240521);
  EXPECT_EQ(Date(kArrivalDate), 20240521);
  EXPECT_TRUE(Checked());
  EXPECT_EQ(header().NDfhNTmsmTcd.Utf8(), "C001");
  EXPECT_EQ(item(), left);
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  const std::string picture = std::string(NUVO_TEST_OUTPUT_DIR) + "/j6360-arrival-date.png";
  ASSERT_TRUE(frame_->widget()->grab().save(QString::fromStdString(picture)));
}

TEST_F(HeaderDatesTest, DatesOutsideTheCompanysPeriodsAreRefusedWithTheirMessages) {
  state().bounds = {.lowest = 20190401, .first = 20190501, .last = 20250331, .closing = 20240131};
  header().NDfhYmd1 = 20240515;
  Box()->EnableWindow(true);
  Box()->SetCheck(ui::BST_CHECKED);
  const struct {
    int32_t typed;
    int result;
    int32_t shown;
    std::vector<int32_t> messages;
  } arrival[] = {{20190301, 0, 20190401, {1822}}, {20190415, 0, 20190501, {1846}},
                 {20250401, 0, 20250331, {1823}}, {20240131, 0, 20240201, {4987}},
                 {20240514, 0, 20240515, {6539}}, {20240520, 1, 20240520, {}}};
  for (const auto& c : arrival) {
    SetDate(kArrivalDate, c.typed);
    EXPECT_EQ(view_->arrivalDate().CheckArrivalDate(), c.result) << c.typed;
    EXPECT_EQ(Date(kArrivalDate), c.shown) << c.typed;
    EXPECT_EQ(Messages(), c.messages) << c.typed;
  }
  EXPECT_EQ(header().NDfhYmd3, 20240520);
  // A slip of class 5 has no arrival date whatever the control shows.
  header().NDfhDenku = 5;
  EXPECT_EQ(view_->arrivalDate().CheckArrivalDate(), 1);
  EXPECT_EQ(header().NDfhYmd3, 0);
  header().NDfhDenku = 0;

  const struct {
    int32_t typed;
    bool stored;  // a stored slip is shown
    int result;
    int32_t shown;
    std::vector<int32_t> messages;
  } billing[] = {{20190301, false, 0, 20190401, {1822}},
                 {20190415, false, 0, 20190501, {1846}},
                 {20190415, true, 1, 20190415, {}},
                 {20240520, false, 1, 20240520, {}}};
  for (const auto& c : billing) {
    view_->flags().savedSlip = c.stored;
    SetDate(kBillingDate, c.typed);
    EXPECT_EQ(view_->headerDates().CheckBillingDate(), c.result) << c.typed;
    EXPECT_EQ(Date(kBillingDate), c.shown) << c.typed;
    EXPECT_EQ(Messages(), c.messages) << c.typed;
  }
  view_->flags().savedSlip = false;
  EXPECT_EQ(header().NDfhYmd2, 20240520);
  // A billing date the slip class switched off is not looked at.
  view_->GetDlgItem(kBillingDate)->EnableWindow(false);
  SetDate(kBillingDate, 20190301);
  EXPECT_EQ(view_->headerDates().CheckBillingDate(), 1);
  EXPECT_EQ(Messages(), std::vector<int32_t>{});
  // Leaving the billing date with Tab checks it: refused, the input stays. (The input comes to
  // it from the sales date.)
  view_->GetDlgItem(kBillingDate)->EnableWindow(true);
  view_->inputOrder().curItem = j6360::kItemSalesDate;
  DateControl(kBillingDate)->SetFocusPart(4);
  ProcessEvents();
  Type("20190301");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Messages(), std::vector<int32_t>{1822});
  EXPECT_EQ(item(), j6360::kItemBillingDate);
}

TEST_F(HeaderDatesTest, ABadDateLeftByAClickOrAnotherControlBringsTheInputBack) {
  state().bounds.lowest = 20190401;
  Box()->EnableWindow(true);
  Box()->SetCheck(ui::BST_CHECKED);
  view_->GetDlgItem(kArrivalDate)->EnableWindow(true);
  // The arrival date put back at the lowest date is checked again as the form gives its control
  // the focus: that date lies in the closed period (4987), so the day after the closing date
  // stands.
  const struct {
    int32_t item, control;
    std::vector<int32_t> rechecked;
    int32_t shown;
  } cases[] = {{j6360::kItemBillingDate, kBillingDate, {1822}, 20190401},
               {j6360::kItemArrivalDate, kArrivalDate, {1822, 4987}, 20240201}};
  for (const auto& c : cases) {
    // A click on the contact field while the date is wrong: refused, the input on the date.
    view_->inputOrder().curItem = c.item;
    SetDate(c.control, 20190301);
    view_->headerNavigation().ClickField(19087);
    ProcessEvents();
    EXPECT_EQ(Messages(), std::vector<int32_t>{1822}) << c.item;
    EXPECT_EQ(item(), c.item);
    EXPECT_TRUE(DateControl(c.control)->widget()->isAncestorOf(QApplication::focusWidget()))
        << c.item;
    // The focus gone to another control: the date left is checked again and the input comes back.
    Enter(j6360::kItemContact);
    view_->inputOrder().prevItem = c.item;
    SetDate(c.control, 20190301);
    view_->headerNavigation().OnRecheckItem();
    ProcessEvents();
    EXPECT_EQ(Messages(), c.rechecked) << c.item;
    EXPECT_EQ(item(), c.item);
    EXPECT_EQ(Date(c.control), c.shown) << c.item;
  }
}

TEST_F(HeaderDatesTest, ANewSalesDateDropsProjectsNotYetStartedAndAsksBeforePricingAgain) {
  // The sales slips of 2019 are still open here, so a date may move from the 10 % period back
  // into the 8 % one.
  state().bounds.closing = 0;
  SetDate(kSalesDate, 20240605);
  ASSERT_EQ(view_->headerNavigation().CheckSalesDate(), 1);
  TypeCustomer("C001");
  Enter(j6360::kItemProject2);
  Type("P2-02");
  Key(Qt::Key_Return);
  ASSERT_EQ(header().NDfhPj2Code.Utf8(), "P2-02");
  ASSERT_TRUE(view_->lineEntry().ApplyProductCode(0, "P004", ""));
  ASSERT_TRUE(view_->lineEntry().EnterQuantity(0, Currency::Int(2), Currency()));
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfTaxRate, Currency::Text("0.1"));
  answers.boxes.clear();
  // Back into 2019: the project starting in June 2024 goes, and the lines are priced again when
  // the clerk says so.
  answers.answers = {ui::IDYES};
  SetDate(kSalesDate, 20190915);
  EXPECT_EQ(view_->headerNavigation().CheckSalesDate(), 1);
  EXPECT_EQ(Messages(), std::vector<int32_t>{6757});
  EXPECT_EQ(header().NDfhPj2ID, 0);
  EXPECT_EQ(header().NDfhPj2Code.Utf8(), "");
  EXPECT_EQ(Text(19084), "");
  EXPECT_EQ(Text(19040), "");
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfTaxRate, Currency::Text("0.08"));
  // Within one period nothing is asked; into the 10 % period again, answered no, the lines keep
  // their rate.
  SetDate(kSalesDate, 20190920);
  EXPECT_EQ(view_->headerNavigation().CheckSalesDate(), 1);
  EXPECT_EQ(Messages(), std::vector<int32_t>{});
  answers.answers = {ui::IDNO};
  SetDate(kSalesDate, 20240610);
  EXPECT_EQ(view_->headerNavigation().CheckSalesDate(), 1);
  EXPECT_EQ(Messages(), std::vector<int32_t>{6757});
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfTaxRate, Currency::Text("0.08"));
  EXPECT_EQ(header().NDfhYmd1, 20240610);
}

TEST_F(HeaderDatesTest, AnEmptySlipNumberIsProposedByTheServer) {
  j6360::SlipNumberProposal& proposal = view_->numberProposal();
  const auto draw = proposal.nextNumber;
  int calls = 0;
  proposal.nextNumber = [&](int16_t denku) {
    ++calls;
    return draw(denku);
  };
  // A number the slip has already is shown without asking.
  header().NDfhDenno = 123;
  proposal.ProposeSlipNumber();
  EXPECT_EQ(Text(19101), "123");
  EXPECT_EQ(calls, 0);
  // Past the billing date an empty field gets the server's next number, which the slip takes.
  header().NDfhDenno = 0;
  view_->SetDlgItemText(19101, "");
  Enter(j6360::kItemBillingDate);
  view_->headerNavigation().MoveHeaderItem(1);
  EXPECT_EQ(item(), j6360::kItemSlipNumber);
  EXPECT_EQ(calls, 1);
  const int32_t first = header().NDfhDenno;
  EXPECT_GT(first, 0);
  EXPECT_EQ(Text(19101), std::to_string(first));
  // A field holding a number is left as it is; the next empty one gets the next number.
  proposal.ProposeSlipNumber();
  EXPECT_EQ(calls, 1);
  header().NDfhDenno = 0;
  view_->SetDlgItemText(19101, "");
  proposal.ProposeSlipNumber();
  EXPECT_EQ(header().NDfhDenno, first + 1);
  // Where numbers are optional nothing is proposed, unless one is required.
  header().NDfhDenno = 0;
  view_->SetDlgItemText(19101, "");
  state().numberOptional = true;
  proposal.ProposeSlipNumber();
  EXPECT_EQ(Text(19101), "");
  proposal.ProposeRequired();
  EXPECT_EQ(Text(19101), std::to_string(first + 2));
  EXPECT_TRUE(state().numberOptional);
  // A server that fails is reported and the field stays empty.
  header().NDfhDenno = 0;
  view_->SetDlgItemText(19101, "");
  proposal.nextNumber = [](int16_t) -> int32_t { throw com::ComError(com::E_FAIL); };
  proposal.ProposeRequired();
  EXPECT_EQ(Text(19101), "");
  EXPECT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(header().NDfhDenno, 0);
}

TEST_F(HeaderDatesTest, AShownSlipArrangesItsLinksAndShowsItsBillingStateAndApprovals) {
  const int32_t order = Insert("NJuch", {{"NJuchDkbn", Variant(int16_t{80})},
                                         {"NJuchYmd1", Variant(int32_t{20240201})},
                                         {"NJuchDenno", Variant(int32_t{77})},
                                         {"NJuchLink1OldID", Variant(sample::kCustomerTokyo)},
                                         {"NJuchTax", Variant(int16_t{1})},
                                         {"NJuchConditionClass", Variant(int16_t{1})},
                                         {"NJuchCheckDate", Variant(int32_t{20240202})},
                                         {"NJuchCheckUserID", Variant("yamada")},
                                         {"NJuchPj2ID", Variant(int32_t{0})},
                                         {"NJuchPj3ID", Variant(int32_t{0})}});
  j6360::FormCommands& commands = view_->commands();
  // A billed slip taken over from an approved order-received slip.
  header().NDfhNJuchID = order;
  header().NDfhNJuchDenno = 77;
  header().NDfhNTmsmTcd.AssignUtf8("C001");
  header().NDfhLink1OldID = sample::kCustomerTokyo;
  header().NDfhRequestFlg = 1;
  commands.ShowLoadedSlip();
  ProcessEvents();
  EXPECT_EQ(Text(19093), "77");
  EXPECT_FALSE(view_->GetDlgItem(19092)->IsWindowVisible());
  EXPECT_FALSE(view_->GetDlgItem(19252)->IsWindowVisible());
  EXPECT_TRUE(Covering(19098));
  EXPECT_TRUE(Covering(19102));
  EXPECT_EQ(Billing(), "請求済み");
  EXPECT_TRUE(doc_->OrderSourceApproved());
  EXPECT_FALSE(doc_->ShipmentSourceApproved());
  // The next slip shown has no link: every link field is open again, none covered.
  doc_->ClearSlip();
  header().NDfhRequestFlg = 4;
  header().NDfhCheckDate = 20240516;
  header().NDfhCheckUserID.AssignUtf8("yamada");
  commands.ShowLoadedSlip();
  ProcessEvents();
  for (const int32_t id : {19092, 19093, 19252})
    EXPECT_TRUE(view_->GetDlgItem(id)->IsWindowVisible()) << id;
  EXPECT_FALSE(Covering(19098));
  EXPECT_FALSE(Covering(19102));
  EXPECT_EQ(Billing(), "請求対象外");
  EXPECT_FALSE(doc_->OrderSourceApproved());
  // Yamada approves: he may approve the slip he approved.
  ASSERT_TRUE(view_->rightApprove());
  EXPECT_TRUE(view_->flags().rightApproveSlip);
}

TEST_F(HeaderDatesTest, ANewSlipStartsOnTheSlipClassOrPastItWithTheDefaultClass) {
  // After start-up the input is on the slip class.
  EXPECT_EQ(item(), j6360::kItemSlipClass);
  EXPECT_TRUE(view_->GetDlgItem(19085)->IsWindowVisible());
  // A clerk who does not type the slip class starts on the sales date with the default class.
  view_->inputOrder().SetSetting(j6360::kItemSlipClass, false);
  state().defaultDenku = 1;
  Box()->EnableWindow(true);
  Box()->SetCheck(ui::BST_CHECKED);
  view_->commands().ResetToNewSlip();
  ProcessEvents();
  EXPECT_EQ(Text(19100), "1");
  EXPECT_EQ(header().NDfhDenku, 1);
  EXPECT_FALSE(Enabled(kBillingDate));
  EXPECT_EQ(item(), j6360::kItemSalesDate);
  EXPECT_FALSE(Box()->IsWindowEnabled());
  EXPECT_FALSE(Checked());
  EXPECT_EQ(Billing(), "未請求");
}

}  // namespace
