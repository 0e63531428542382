// Units (the settings written and the items and cells entered by code; the clerk's own road by keys
// on X is the clerk suite's, tests/clerk):
// The clerk's input-item settings (NUVO.CFG [J6360], as the input-item dialog stores them) taking
// over the sales slip form on a real site: the header items the input stops at, the slip class a
// new slip starts with, whether the number may stay empty, the department left alone by the
// employee, the name and price of a product line from the customer's last line or the master, and
// the arrival mark; and the "…_inp" switches opening a field's window as it is entered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

#include "client/sales/FormCommands.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderFieldChecks.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputItemCommand.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "platform/sample/SampleCompany.h"
#include "platform/win/Profile.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr int32_t kDate = 20240515;

void Store(const char* key, int32_t value) {
  win::WritePrivateProfileString("J6360", key, std::to_string(value), "NUVO.CFG");
}

class InputItemChoicesTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareForm() override {
    view_->headerState().autoNumber = false;
    view_->SetDlgItemText(19101, "");
    view_->ShowDefaultDates(kDate);
    answers.boxes.clear();
  }
  // The settings stored, then taken over as the form takes them after the dialog.
  void Settings(const std::vector<std::pair<const char*, int32_t>>& values) {
    for (const auto& [key, value] : values)
      Store(key, value);
    view_->inputItems().LoadInputItems();
  }
  int32_t item() const { return view_->inputOrder().curItem; }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    sales_test::PressKey(key, mods);
  }
  // The items the input stops at with Enter from `from` on, until it leaves the header.
  std::vector<int32_t> WalkFrom(int32_t from) {
    sales_test::EnterHeaderItem(*view_, from);
    std::vector<int32_t> visited = {item()};
    while (item() < j6360::kItemFirstGrid && visited.size() < 20) {
      Key(Qt::Key_Return);
      visited.push_back(item() < j6360::kItemFirstGrid ? item() : j6360::kItemFirstGrid);
    }
    return visited;
  }
  // A stored slip of C001 with notebooks named and priced apart from the master.
  void StoreEarlierNotebookLine() {
    sales_test::PutCustomerC001(doc_->working().header);
    doc_->working().header.NDfhYmd1 = doc_->working().header.NDfhYmd2 = 20240510;
    sales_test::PutGoodsLine(*doc_, 0,
                             {sample::kProductNotebook, "P006", "ノート特注", 3, 170, "0.1", "10"});
    std::string refusal;
    ASSERT_EQ(doc_->PrepareRegist(false, &refusal), 1) << refusal;
    ASSERT_EQ(doc_->RegisterSlip(true), 1);
    commands_->ResetToNewSlip();
    view_->ShowDefaultDates(kDate);
    ProcessEvents();
  }
};

TEST_F(InputItemChoicesTest, TheHeaderItemsLeftOutArePassedOver) {
  sales_test::TypeSlipNumberAndCustomer(*view_);
  ASSERT_EQ(doc_->working().header.NDfhLink1OldID, sample::kCustomerTokyo);
  answers.boxes.clear();
  const int32_t grid = j6360::kItemFirstGrid;
  const struct {
    const char* what;
    std::vector<std::pair<const char*, int32_t>> off;  // the items left out
    int32_t from;
    std::vector<int32_t> visited;
  } cases[] = {
      {"every item", {}, 9, {9, 10, 11, 14, 15, 16, grid}},
      {"no employee", {{"TABSTOP08", 0}}, 9, {9, 11, 14, 15, 16, grid}},
      {"neither remarks, class code nor slip kind",
       {{"TABSTOP10", 0}, {"TABSTOP11", 0}, {"TABSTOP12", 0}},
       9,
       {9, 10, 11, grid}},
      {"no slip kind: the class code leaves the header", {{"TABSTOP12", 0}}, 14, {14, 15, grid}},
      {"neither contact nor department",
       {{"TABSTOP07", 0}, {"TABSTOP09", 0}},
       8,
       {8, 10, 14, 15, 16, grid}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* key :
         {"TABSTOP07", "TABSTOP08", "TABSTOP09", "TABSTOP10", "TABSTOP11", "TABSTOP12"})
      Store(key, 1);
    Settings(c.off);
    EXPECT_EQ(WalkFrom(c.from), c.visited);
    EXPECT_TRUE(answers.boxes.empty());
    answers.boxes.clear();
  }
  // The dates left out: from the slip class straight to the slip number.
  Settings({{"TABSTOP01", 0}, {"TABSTOP02", 0}});
  sales_test::EnterHeaderItem(*view_, j6360::kItemSlipClass);
  Key(Qt::Key_Return);
  EXPECT_EQ(item(), j6360::kItemSlipNumber);
}

TEST_F(InputItemChoicesTest, ANewSlipStartsWithTheClassChosenAndMayLeaveItsNumberEmpty) {
  // The third class of the list (5, 仮納品) filled in, the class not typed.
  Settings({{"TABSTOP00", 0}, {"DEFAULTVAL00", 2}});
  EXPECT_EQ(view_->inputItems().choices().defaultDenku, 5);
  EXPECT_FALSE(view_->inputOrder().IsSet(j6360::kItemSlipClass));
  EXPECT_TRUE(view_->headerState().numberOptional) << "classes 5 and 6 number themselves";
  commands_->ResetToNewSlip();
  ProcessEvents();
  EXPECT_EQ(view_->GetDlgItemText(19100), "5");
  EXPECT_EQ(doc_->working().header.NDfhDenku, 5);
  EXPECT_NE(item(), j6360::kItemSlipClass) << "the filled-in class is passed";
  // Whether the number may stay empty follows the items typed and the class, as a table.
  const struct {
    bool classTyped, salesDate, billingDate, number;
    int32_t defaultClass;  // index into the class list
    bool optional;
  } rules[] = {
      {true, false, false, true, 2, false},  {false, false, false, true, 0, true},
      {false, true, false, true, 0, false},  {false, true, true, true, 3, true},
      {false, false, true, true, 1, true},   {false, true, true, false, 1, false},
      {false, false, true, false, 0, false},
  };
  for (const auto& r : rules) {
    SCOPED_TRACE(testing::Message() << r.classTyped << r.salesDate << r.billingDate << r.number
                                    << " class index " << r.defaultClass);
    Settings({{"TABSTOP00", r.classTyped},
              {"TABSTOP01", r.salesDate},
              {"TABSTOP02", r.billingDate},
              {"TABSTOP03", r.number},
              {"DEFAULTVAL00", r.defaultClass}});
    EXPECT_EQ(view_->headerState().numberOptional, r.optional);
  }
  // A choice beyond the classes read keeps class 0.
  Settings({{"DEFAULTVAL00", 40}});
  EXPECT_EQ(view_->headerState().defaultDenku, 0);
}

TEST_F(InputItemChoicesTest, TheCommonDepartmentIsLeftAloneWhenTheEmployeeChanges) {
  sales_test::TypeSlipNumberAndCustomer(*view_);
  for (const int32_t common : {0, 1}) {
    SCOPED_TRACE(common);
    Settings({{"DEFAULTVAL02", common}});
    view_->SetDlgItemText(19083, "101");
    doc_->working().header.NDfhSoshikiCode.AssignUtf8("101");
    sales_test::EnterHeaderItem(*view_, j6360::kItemEmployee);
    // Suzuki works in purchasing (201) at the sales date.
    view_->SetDlgItemText(19082, "0002");
    ASSERT_TRUE(view_->headerChecks().LeaveEmployee());
    EXPECT_EQ(doc_->working().header.NDfhTanOldID, sample::kEmployeeSuzuki);
    EXPECT_EQ(doc_->working().header.NDfhSoshikiCode.Utf8(), common ? "101" : "201");
    view_->SetDlgItemText(19082, "");
    ASSERT_TRUE(view_->headerChecks().LeaveEmployee());
  }
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(InputItemChoicesTest, AProductLineTakesTheLastLinesNameAndPriceOrTheMastersAsChosen) {
  StoreEarlierNotebookLine();
  sales_test::TypeSlipNumberAndCustomer(*view_);
  answers.boxes.clear();
  const struct {
    int32_t name, price;
    const char* shownName;
    int64_t shownPrice;
  } cases[] = {{0, 0, "ノート特注", 170}, {1, 1, "ノート A4", 150}, {1, 0, "ノート A4", 170}};
  int32_t row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(row);
    Settings({{"DEFAULTVAL03", c.name}, {"DEFAULTVAL04", c.price}});
    sales_test::EnterGridCell(*view_, "SCODE", row);
    sales_test::TypeEachKey("P006");
    Key(Qt::Key_Return);
    EXPECT_EQ(doc_->GetRowPtr(row)->NDfMei.Utf8(), c.shownName);
    EXPECT_EQ(doc_->GetRowPtr(row)->NDfTanka, com::Currency::Int(c.shownPrice));
    EXPECT_EQ(sales_test::CellText(*grid_, "HINMEI", row), c.shownName);
    ++row;
  }
  EXPECT_TRUE(answers.boxes.empty()) << answers.boxes.front().text;
}

TEST_F(InputItemChoicesTest, LinesGetNoArrivalMarkWhenTheClerkWantsNone) {
  sales_test::TypeSlipNumberAndCustomer(*view_);
  for (const int32_t none : {0, 1}) {
    SCOPED_TRACE(none);
    Settings({{"DEFAULTVAL06", none}});
    sales_test::EnterGridCell(*view_, "SCODE", none);
    sales_test::TypeEachKey("P006");
    Key(Qt::Key_Return);
    EXPECT_EQ(doc_->GetRowPtr(none)->NDfMark, none ? 0 : 1);
    EXPECT_EQ(sales_test::CellText(*grid_, "NYUKA", none), none ? "" : "*");
  }
}

TEST_F(InputItemChoicesTest, ALinkedNumberFieldWithItsSwitchOnShowsTheCustomersPendingSlips) {
  sales_test::TypeSlipNumberAndCustomer(*view_);
  answers.boxes.clear();
  win::WritePrivateProfileString("NInpConfig", "NJuc_inp", "1", "NUVO.CFG");
  view_->flags().inputSwitches.Read();
  // C001 has no order-received slip pending: the list says there is nothing to show.
  view_->inputOrder().prevItem = j6360::kItemEstimate;
  sales_test::EnterHeaderItem(*view_, j6360::kItemOrder);
  EXPECT_EQ(sales_test::MessageNumbers(answers.boxes, {1795}), std::vector<int32_t>{1795});
  EXPECT_EQ(item(), j6360::kItemOrder);
  answers.boxes.clear();
  // Back into the field from its own list: not asked again; the estimate's switch is off.
  view_->inputOrder().prevItem = j6360::kItemOrder;
  sales_test::EnterHeaderItem(*view_, j6360::kItemOrder);
  sales_test::EnterHeaderItem(*view_, j6360::kItemEstimate);
  EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace
