// Units (the slip's fields set by code before the register command runs; the clerk's own road by
// keys on X is the clerk suite's, tests/clerk):
// The checks the register command runs on the form before anything reaches the server: each
// refused slip shows its message in the handler's box, leaves the input where the clerk mends it
// and stores nothing; a slip that passes them all is stored with its typed number.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/sales/FormChecks.h"
#include "client/sales/FormCommands.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipSearchCondition.h"
#include "client/sales/SlipTotals.h"
#include "host/ScreenSetup.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/MdiFrame.h"
#include "platform/win/Profile.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using j6360::FormChecks;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr int32_t kClosing = 20240131;  // the sample company's closing date of sales slips
constexpr int32_t kDataStart = 20190401;
constexpr int32_t kDayAfterClosing = 20240201;
constexpr char kTotalsRefused[] =
    "データが不正のため、登録できません。\r\n元の状態に戻しますので、入力し直してください。";

TEST(FormCheckRules, LinesWhoseNumbersDisagreeAreRefused) {
  struct Case {
    const char* what;
    std::function<void(j6360::SalesSlipLine&)> set;
    int32_t message;
  };
  const Case cases[] = {
      {"an ordinary line", [](auto&) {}, 0},
      {"negative units per case", [](auto& l) { l.NDfIri = -1; }, 5666},
      {"cases with a negative quantity",
       [](auto& l) {
         l.NDfIri = 6, l.NDfHako = 1, l.NDfSuryo = Currency::Int(-6), l.NDfKingaku = {};
       },
       5667},
      {"a negative price", [](auto& l) { l.NDfTanka = Currency::Int(-1); }, 5668},
      {"a negative price on a line of class 2",
       [](auto& l) { l.NDfKu = 2, l.NDfTanka = Currency::Int(-1), l.NDfKingaku = {}; }, 0},
      {"a cost on a line of class 2",
       [](auto& l) { l.NDfKu = 2, l.NDfKingaku = {}, l.NDfGenka = Currency::Int(5); }, 5671},
      {"a negative cost price", [](auto& l) { l.NDfGentan = Currency::Int(-1); }, 5669},
      {"quantity 10, amount -500", [](auto& l) { l.NDfKingaku = Currency::Int(-500); }, 5670},
      {"a cost against the quantity", [](auto& l) { l.NDfGenka = Currency::Int(-200); }, 5671},
      {"amount 1000, cost -200 on a line of another kind",
       [](auto& l) { l.NDfMkbn = 1, l.NDfGenka = Currency::Int(-200); }, 1808},
      {"a negative second list price", [](auto& l) { l.NDfHyo2 = Currency::Int(-1); }, 5672},
      {"a product without stock may go negative",
       [](auto& l) {
         l.NDfNSmsmZkbn = 1, l.NDfTanka = Currency::Int(-1), l.NDfKingaku = Currency::Int(-10);
       },
       0},
  };
  for (const Case& c : cases) {
    j6360::SalesSlipLine line;
    line.NDfSuryo = Currency::Int(10);
    line.NDfTanka = Currency::Int(100);
    line.NDfKingaku = Currency::Int(1000);
    c.set(line);
    EXPECT_EQ(FormChecks::LineRefusal(line), c.message) << c.what;
  }
}

TEST(FormCheckRules, SalesDatesOutsideThePeriodOrOnAClosedDayAreRefused) {
  const j6360::SalesDateBounds bounds{kDataStart, kClosing};
  struct Case {
    int32_t date;
    bool saved;
    int16_t denku;
    int32_t message;
  };
  const Case cases[] = {
      {20190331, false, 5, 1846},  // a new slip, whatever its class
      {20190331, true, 0, 1846},  {20190331, true, 4, 1846}, {20190331, true, 9, 1846},
      {20190331, true, 5, 4987},  // before the period but stored: only closed
      {kClosing, false, 0, 4987}, {20240201, false, 0, 0},   {20240201, true, 5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormChecks::DateRefusal(c.date, c.saved, c.denku, bounds), c.message)
        << c.date << " saved " << c.saved << " class " << c.denku;
  // No closing date closes nothing.
  EXPECT_EQ(FormChecks::DateRefusal(kDataStart, false, 0, {kDataStart, 0}), 0);
}

TEST(FormCheckRules, OnlyANewOrChangedTypedNumberIsAskedOfTheServer) {
  j6360::SalesSlipHeader saved, working;
  saved.NDfhDenku = working.NDfhDenku = 5;
  saved.NDfhDenno = working.NDfhDenno = 777;
  EXPECT_TRUE(FormChecks::SlipNumberToCheck(working, saved, false));
  EXPECT_FALSE(FormChecks::SlipNumberToCheck(working, saved, true));
  working.NDfhDenno = 778;
  EXPECT_TRUE(FormChecks::SlipNumberToCheck(working, saved, true));
  working.NDfhDenku = 0;  // numbered by the server
  EXPECT_FALSE(FormChecks::SlipNumberToCheck(working, saved, false));
}

class FormChecksTest : public sales_test::SalesFormFixture<> {
 protected:
  FormChecksTest() : SalesFormFixture({.windows = sales_test::FormWindows::kAsOpened}) {}

  void PrepareSite() override {
    // The registration question is asked, so a refusal shows that it came before it.
    win::WritePrivateProfileString("NInpConfig", "NRegist_inp", "0", "NUVO.CFG");
  }
  void PrepareForm() override {
    // The header check shows the totals again from the lines; a total the clerk cannot type
    // is put back after it.
    commands_->checkHeader = [this, check = commands_->checkHeader] {
      const bool passed = check();
      if (passed && corrupt_)
        corrupt_(doc_->working());
      return passed;
    };
  }

  // A new slip on the form dated `date`: two lines, the totals theirs.
  void EnterSlip(int32_t date) {
    commands_->defaultDate = date;
    commands_->ResetToNewSlip();
    auto& header = doc_->working().header;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhSoshikiCode.AssignUtf8("101");
    header.NDfhTax = 1;
    TypeHeader();
    Line(0, sample::kProductNotebook, "P006", 4, 150, "0.1", "10");
    Line(3, sample::kProductTea, "P002", 5, 120, "0.08", "18");
    Retotal();
    answers.boxes.clear();
  }
  void Line(int n, int32_t product, const char* code, int64_t quantity, int64_t price,
            const char* rate, const char* taxCode) {
    sales_test::PutGoodsLine(*doc_, n, {product, code, "品", quantity, price, rate, taxCode});
  }
  // The register command checks the header itself, before anything else.
  void Register() {
    TypeHeader(false);
    commands_->RegisterFromForm();
    doc_->queue().WaitUntilEmpty();
    ProcessEvents();
  }
  // The clerk types the slip's class, number (a fresh one when the slip has none: the company
  // numbers by hand) and customer into the header fields the registration checks.
  void TypeHeader(bool leave = true) {
    const auto& header = doc_->working().header;
    view_->SetDlgItemText(19100, std::to_string(header.NDfhDenku));
    view_->SetDlgItemText(19101,
                          std::to_string(header.NDfhDenno != 0 ? header.NDfhDenno : nextNumber_++));
    view_->SetDlgItemText(19099, header.NDfhNTmsmTcd.Utf8());
    // The input stands on the current item again, its editor holding the field's text; the
    // header is checked as the clerk leaves it for the lines.
    view_->headerNavigation().EnterHeaderField();
    if (leave)
      view_->headerNavigation().CheckHeaderAndItem();
  }
  // The one box shown, with the warning or information icon.
  std::string OnlyBox() const {
    if (answers.boxes.size() != 1)
      return std::to_string(answers.boxes.size()) + " boxes";
    return answers.boxes.front().text;
  }
  static std::string Text(int32_t message) { return nuvclient::CUtility::LoadMessageText(message); }
  std::string CurrentCell() const {
    int32_t row = -1, area = -1;
    const std::string key = view_->detailGrid()->GetCurCell(&row, &area);
    return key + "@" + std::to_string(row);
  }
  static std::string Tables() {
    return std::to_string(Count("NDfh")) + " headers, " + std::to_string(Count("NDf")) + " lines";
  }

  int32_t nextNumber_ = 101;
  std::function<void(j6360::SalesSlip&)> corrupt_;
};

TEST_F(FormChecksTest, RefusedSlipsShowTheirMessageAndStoreNothing) {
  // A stored slip of class 5 whose typed number the last case repeats; the day after the
  // closing date passes.
  EnterSlip(kDayAfterClosing);
  doc_->working().header.NDfhDenku = 5;
  doc_->working().header.NDfhDenno = 777;
  answers.answers = {ui::IDYES};
  Register();
  ASSERT_EQ(Count("NDfh", "NDfhDenku = 5 AND NDfhDenno = 777"), 1) << OnlyBox();
  const std::string before = Tables();

  struct Case {
    const char* what;
    int32_t date;
    std::function<void(j6360::SalesSlip&)> change;
    std::string message;
    int32_t item;      // the input item afterwards, -1 not looked at
    std::string cell;  // the grid's current cell afterwards, "" not looked at
  };
  const Case cases[] = {
      {"a product without its code", 20240515, [](auto& s) { s.lines[3].NDfNSmsmScd = u""; },
       Text(1882), 31, "SCODE@3"},
      {"an unknown department", 20240515, [](auto& s) { s.header.NDfhSoshikiCode = u"999"; },
       Text(5138), -1, ""},
      // (the department begins with the period)
      // (the header check meets it first: the company's lowest date is the period's first)
      {"a date before the data period", 20190331, [](auto& s) { s.header.NDfhSoshikiCode = u""; },
       Text(1822), 1, ""},
      {"the closing date", kClosing, [](auto&) {}, Text(4987), 1, ""},
      {"quantity 10 and amount -500", 20240515,
       [](auto& s) {
         s.lines[3].NDfSuryo = Currency::Int(10);
         s.lines[3].NDfKingaku = Currency::Int(-500);
       },
       Text(5670), -1, "SCODE@3"},
      {"amount and cost of other signs", 20240515,
       [](auto& s) { s.lines[0].NDfGenka = Currency::Int(-200); }, Text(5671), -1, "SCODE@0"},
      {"a total that is not the lines' sum", 20240515,
       [](auto& s) { s.header.NDfhKingaku1 += Currency::Int(1); }, kTotalsRefused, -1, ""},
      {"an outer tax that is not the tax lines' sum", 20240515,
       [](auto& s) { s.header.NDfhKingaku2 += Currency::Int(1); }, kTotalsRefused, -1, ""},
      {"an inner tax that is not the lines' sum", 20240515,
       [](auto& s) { s.header.NDfhKingaku3 += Currency::Int(1); }, kTotalsRefused, -1, ""},
      {"a typed number in use", 20240515,
       [](auto& s) { s.header.NDfhDenku = 5, s.header.NDfhDenno = 777; }, Text(1834), 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A date is refused as the header is left: the clerk types it and registers at once.
    EnterSlip(20240515);
    if (auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(19007)))
      date->put_Date(c.date);
    c.change(doc_->working());
    corrupt_ = c.message == kTotalsRefused ? c.change : nullptr;
    answers.answers = {ui::IDYES};
    Register();
    EXPECT_EQ(OnlyBox(), c.message);  // and no registration question before it
    EXPECT_EQ(Tables(), before);
    if (c.item >= 0) {
      EXPECT_EQ(view_->inputOrder().curItem, c.item);
    }
    if (!c.cell.empty()) {
      EXPECT_EQ(CurrentCell(), c.cell);
    }
  }
  // A refused total leaves a new slip empty to be typed again.
  EXPECT_EQ(doc_->usedRows(), 2);
  EnterSlip(20240515);
  corrupt_ = [](j6360::SalesSlip& s) { s.header.NDfhKingaku1 += Currency::Int(1); };
  Register();
  EXPECT_EQ(doc_->usedRows(), 0);
  corrupt_ = nullptr;
}

TEST_F(FormChecksTest, ASlipThatPassesIsStoredWithItsTypedNumber) {
  EnterSlip(kDayAfterClosing);
  doc_->working().header.NDfhDenku = 6;
  doc_->working().header.NDfhDenno = 4321;
  doc_->GetRowPtr(3)->NDfKomi = 1;  // the tea's price holds its tax
  Retotal();
  const Currency innerTax = doc_->working().header.NDfhKingaku3;
  ASSERT_NE(innerTax, Currency());
  answers.answers = {ui::IDYES};
  Register();
  ASSERT_EQ(Count("NDfh"), 1) << OnlyBox();
  EXPECT_EQ(OnlyBox(), Text(1819));
  EXPECT_EQ(Value("SELECT NDfhDenno FROM NDfh WHERE NDfhDenku = 6").ToI4(), 4321);
  EXPECT_EQ(Value("SELECT NDfhYmd1 FROM NDfh").ToI4(), kDayAfterClosing);
  EXPECT_EQ(Value("SELECT NDfhKingaku3 FROM NDfh").ToText(), innerTax.ToText());
  EXPECT_EQ(doc_->usedRows(), 0);

  // Found again and changed with a total that is not the lines' sum: refused, and the form
  // shows the slip as stored.
  j6360::SlipSearchCondition byNumber;
  byNumber.NDfhDenku = 6;
  byNumber.numberFrom = byNumber.numberTo = 4321;
  ASSERT_EQ(commands_->LoadFoundSlip(byNumber), 1);
  const Currency stored = doc_->working().header.NDfhKingaku1;
  doc_->GetRowPtr(0)->NDfSuryo = Currency::Int(9);
  doc_->GetRowPtr(0)->NDfKingaku = Currency::Int(9 * 150);
  corrupt_ = [stored](j6360::SalesSlip& s) { s.header.NDfhKingaku1 = stored; };
  answers.boxes.clear();
  Register();
  EXPECT_EQ(OnlyBox(), kTotalsRefused);
  EXPECT_EQ(Count("NDfh"), 1);
  EXPECT_TRUE(view_->flags().savedSlip);
  EXPECT_EQ(doc_->working().lines[0].NDfSuryo, Currency::Int(4));
  EXPECT_EQ(doc_->working().header.NDfhKingaku1, stored);
}

}  // namespace
