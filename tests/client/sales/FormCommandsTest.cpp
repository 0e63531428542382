// Units (the commands' handlers called, slips set up and the cursor put by code; the clerk's own
// road by keys on X is the clerk suite's, tests/clerk):
// The slip commands of the sales slip form driven on a real site with the
// sales slip server and the background worker: registering a new slip and an update behind a
// queued one, approving and withdrawing with the stamp (and the server refusing a user without
// the right), deleting, finding by each condition and paging through the results, ending the
// search, resetting and copying. After each command the database holds the slips, their versions
// and the record locks it should.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/common/NuvButton.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/sales/FormCommands.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipSearchDlg.h"
#include "client/sales/SlipTotals.h"
#include "client/slipkit/ApprovalStamp.h"
#include "host/ScreenSetup.h"
#include "platform/complus/TestCaller.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/Statement.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Button.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/UserProfile.h"
#include "platform/win/Profile.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

std::string Picture(const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
}

class FormCommandsTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareSite() override {
    // The clerk has turned the registration question off; a test that wants it turns it on.
    win::WritePrivateProfileString("NInpConfig", "NRegist_inp", askBeforeRegist_ ? "0" : "1",
                                   "NUVO.CFG");
  }
  void PrepareForm() override {
    commands_->defaultDate = 20240515;
    commands_->ResetToNewSlip();
    answers.boxes.clear();
  }

  // A slip typed on the form: the customer, a line of notebooks and a line of tea.
  void EnterSlip(int32_t customer, const char* code, int64_t quantity,
                 const char* name = "ノート") {
    auto& header = doc_->working().header;
    header.NDfhLink1OldID = customer;
    header.NDfhNTmsmTcd.AssignUtf8(code);
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = 1;
    TypeHeader(code);
    Line(0, sample::kProductNotebook, "P006", name, quantity, 150, "0.1", "10");
    Line(3, sample::kProductTea, "P002", "緑茶", quantity + 1, 120, "0.08", "18");
    Retotal();
  }
  // What the clerk types into the header fields the registration checks: a slip number on a
  // new slip (the company numbers by hand) and the customer's code.
  void TypeHeader(const char* code) {
    if (view_->GetDlgItemText(19101).empty())
      view_->SetDlgItemText(19101, std::to_string(nextNumber_++));
    view_->SetDlgItemText(19099, code);
    // The input stands on the current item again, its editor holding the field's text; the
    // header is checked as the clerk leaves it for the lines.
    view_->headerNavigation().EnterHeaderField();
    view_->headerNavigation().CheckHeaderAndItem();
  }
  void Line(int n, int32_t product, const char* code, const char* name, int64_t quantity,
            int64_t price, const char* rate, const char* taxCode) {
    sales_test::PutGoodsLine(*doc_, n, {product, code, name, quantity, price, rate, taxCode});
  }
  // The worker has stored what was queued and its reports reached the form.
  void Drain() {
    doc_->queue().WaitUntilEmpty();
    ProcessEvents();
  }
  // Registers a new slip through the form and answers its number.
  int32_t RegisterNew(int32_t customer, const char* code, int64_t quantity,
                      const char* name = "ノート") {
    EnterSlip(customer, code, quantity, name);
    commands_->RegisterFromForm();
    Drain();
    return Value("SELECT MAX(NDfhDenno) FROM NDfh").ToI4();
  }
  static int32_t CurrentId(int32_t number) {
    return Value("SELECT NDfhID FROM NDfh WHERE NDfhDenno = " + std::to_string(number) +
                 " AND NDfhConditionClass IN (0, 1)")
        .ToI4();
  }
  static int64_t Versions(int32_t number) {
    return Count("NDfh", "NDfhDenno = " + std::to_string(number));
  }
  // Record locks held in the service store, all or those of one slip.
  static int64_t Locks(const std::string& where = "") {
    auto store = components::ServiceStore::Open();
    database::Statement count = store->Prepare("SELECT COUNT(*) FROM RecordLock" +
                                               (where.empty() ? "" : " WHERE " + where));
    count.Step();
    const com::Variant n = count.Get(0);
    return n.vt() == com::VT_I4 ? n.i4() : n.integer();
  }
  int32_t Shown() const { return doc_->working().header.NDfhDenno; }
  bool Asked(int32_t message) const {
    const std::string text = nuvclient::CUtility::LoadMessageText(message);
    for (const auto& box : answers.boxes)
      if (box.text == text)
        return true;
    return false;
  }

  bool askBeforeRegist_ = false;
  int32_t nextNumber_ = 101;
};

TEST(ApprovalStampLayout, SealAndCaptionFollowTheCellAndTheGrid) {
  const auto g = slipkit::ApprovalStamp::Layout(16, 20, 1000);
  EXPECT_EQ(g.caption, (ui::CRect{888, 10, 916, 94}));
  EXPECT_EQ(g.sealFrame, (ui::CRect{916, 10, 1000, 94}));
  EXPECT_EQ(g.seal, (ui::CRect{922, 16, 994, 88}));
  EXPECT_EQ(slipkit::ApprovalStamp::FontHeight(-12), -9);
  EXPECT_EQ(slipkit::ApprovalStamp::DateText(20240515, false), "2024,05,15");
  EXPECT_EQ(slipkit::ApprovalStamp::DateText(20240515, true), "6,05,15");
  // Cut for display at six UTF-16 units, never between the halves of a pair.
  const std::pair<const char*, const char*> names[] = {{"山田", "山田"},
                                                       {"山田太郎左衛門様", "山田太郎左衛"},
                                                       {"abcde𠮷x", "abcde"},
                                                       {"abcd𠮷x", "abcd𠮷"}};
  for (const auto& [name, shown] : names)
    EXPECT_EQ(slipkit::ApprovalStamp::DisplayName(name), shown) << name;
}

// The clerk is asked before each registration.
class RegistQuestionTest : public FormCommandsTest {
 protected:
  RegistQuestionTest() { askBeforeRegist_ = true; }
};

TEST_F(RegistQuestionTest, ANewSlipIsRegisteredInTheBackgroundAndItsStoredNumberShown) {
  // No hands nothing over.
  EnterSlip(sample::kCustomerTokyo, "C001", 4);
  answers.answers = {ui::IDNO};
  commands_->RegisterFromForm();
  Drain();
  EXPECT_TRUE(Asked(1819));
  EXPECT_EQ(Count("NDfh"), 0);
  EXPECT_EQ(doc_->usedRows(), 2);

  answers.answers = {ui::IDYES};
  commands_->RegisterFromForm();
  Drain();
  ASSERT_EQ(Count("NDfh"), 1);
  const int32_t number = Value("SELECT NDfhDenno FROM NDfh").ToI4();
  EXPECT_EQ(view_->GetDlgItemText(19246),
            "先ほどの伝票は、伝票番号[" + std::to_string(number) + "]です");
  EXPECT_EQ(Count("NDf", "NDfNHedID = " + std::to_string(CurrentId(number)) + " AND NDfEda < 200"),
            2);
  // The form is a new slip dated as the last one, and nothing stays locked.
  EXPECT_FALSE(view_->flags().savedSlip);
  EXPECT_EQ(doc_->usedRows(), 0);
  EXPECT_EQ(doc_->working().header.NDfhYmd1, 20240515);
  EXPECT_EQ(Locks(), 0);
}

TEST_F(FormCommandsTest, AStoredSlipIsUpdatedBehindASlipStillInTheQueue) {
  const int32_t first = RegisterNew(sample::kCustomerTokyo, "C001", 4);
  // A new slip is queued, and without waiting the first one is found, changed and registered.
  EnterSlip(sample::kCustomerOsaka, "C002", 7);
  commands_->RegisterFromForm();
  j6360::SlipSearchCondition byNumber;
  byNumber.numberFrom = byNumber.numberTo = first;
  ASSERT_EQ(commands_->LoadFoundSlip(byNumber), 1);
  ASSERT_EQ(Shown(), first);
  EXPECT_GT(Locks(), 0);
  doc_->GetRowPtr(0)->NDfSuryo = Currency::Int(9);
  doc_->GetRowPtr(0)->NDfKingaku = Currency::Int(9 * 150);
  Retotal();
  commands_->RegisterFromForm();
  Drain();

  EXPECT_EQ(Value("SELECT COUNT(DISTINCT NDfhDenno) FROM NDfh").ToI4(), 2);
  EXPECT_EQ(Versions(first), 2);  // the retired version and the update, one old id
  EXPECT_EQ(
      Value("SELECT COUNT(DISTINCT NDfhOldID) FROM NDfh WHERE NDfhDenno = " + std::to_string(first))
          .ToI4(),
      1);
  EXPECT_EQ(Value("SELECT NDfSuryo FROM NDf WHERE NDfEda = 0 AND NDfNHedID = " +
                  std::to_string(CurrentId(first)))
                .ToCy(),
            Currency::Int(9));
  EXPECT_EQ(Value("SELECT NDfSuryo FROM NDf WHERE NDfEda = 0 AND NDfNHedID = " +
                  std::to_string(CurrentId(first + 1)))
                .ToCy(),
            Currency::Int(7));
  // The search held that slip alone: with no neighbour to go on to, the search ended, its lock
  // with it.
  EXPECT_TRUE(Asked(1788));
  EXPECT_FALSE(view_->flags().savedSlip);
  EXPECT_EQ(Locks(), 0);
}

TEST_F(FormCommandsTest, ApprovalAndItsWithdrawalGoThroughTheServerInTheLoginUsersName) {
  const int32_t number = RegisterNew(sample::kCustomerTokyo, "C001", 4);
  commands_->OnPrevDenp();
  ASSERT_EQ(Shown(), number);
  commands_->OnApprove();
  const int32_t id = CurrentId(number);
  EXPECT_GT(Value("SELECT NDfhCheckDate FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4(), 0);
  EXPECT_EQ(Value("SELECT NDfhCheckUserID FROM NDfh WHERE NDfhID = " + std::to_string(id)).bstr(),
            "yamada");
  EXPECT_TRUE(doc_->IsApproved());
  EXPECT_TRUE(commands_->stamp().approved());
  EXPECT_EQ(commands_->stamp().nameText(), "山田");
  EXPECT_FALSE(commands_->stamp().dateText().empty());
  EXPECT_TRUE(view_->flags().formLocked);
  ProcessEvents();
  ASSERT_TRUE(
      mainFrame_->widget()->grab().save(QString::fromStdString(Picture("j6360-approved.png"))));
  // The seal is inked in the stamp's colour, a seal's red.
  const QImage seal = commands_->stamp().widget()->grab().toImage();
  int inked = 0;
  for (int y = 0; y < seal.height(); ++y)
    for (int x = 0; x < seal.width(); ++x)
      if (const QColor c = seal.pixelColor(x, y); c.red() > 150 && c.green() < 90 && c.blue() < 90)
        ++inked;
  EXPECT_GT(inked, 50);

  // A user without the right: the server refuses, the form and the slip stay as they were.
  complus::testing::SetCallerAccountName("suzuki");
  ui::UserProfile::SetLoginUserId("suzuki");
  answers.boxes.clear();
  commands_->OnApprove();
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_NE(answers.boxes[0].text.find("権限"), std::string::npos) << answers.boxes[0].text;
  EXPECT_EQ(answers.boxes[0].caption, "売上伝票");
  EXPECT_TRUE(commands_->stamp().approved());
  EXPECT_GT(Value("SELECT NDfhCheckDate FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4(), 0);

  complus::testing::SetCallerAccountName("yamada");
  ui::UserProfile::SetLoginUserId("yamada");
  commands_->OnApprove();
  EXPECT_EQ(Value("SELECT NDfhCheckDate FROM NDfh WHERE NDfhOldID = (SELECT NDfhOldID FROM NDfh "
                  "WHERE NDfhID = " +
                  std::to_string(id) + ") AND NDfhConditionClass IN (0, 1)")
                .ToI4(),
            0);
  EXPECT_FALSE(doc_->IsApproved());
  EXPECT_FALSE(commands_->stamp().approved());
  EXPECT_FALSE(view_->flags().formLocked);
  commands_->EndSearch();
  EXPECT_EQ(Locks(), 0);
}

TEST_F(FormCommandsTest, ANewSlipApprovedIsRegisteredAndApprovedByTheWorker) {
  EnterSlip(sample::kCustomerTokyo, "C001", 2);
  commands_->OnApprove();
  Drain();
  ASSERT_EQ(Count("NDfh"), 1);
  EXPECT_EQ(Value("SELECT NDfhCheckUserID FROM NDfh").bstr(), "yamada");
  EXPECT_EQ(Locks(), 0);
}

TEST_F(FormCommandsTest, DeletingMovesToTheNeighbourAndTheLastDeletionEndsTheSearch) {
  const int32_t first = RegisterNew(sample::kCustomerTokyo, "C001", 4);
  const int32_t second = RegisterNew(sample::kCustomerOsaka, "C002", 5);
  commands_->OnPrevDenp();
  ASSERT_EQ(Shown(), second);

  answers.answers = {ui::IDNO};
  commands_->OnDeleteSlip();
  EXPECT_EQ(CurrentId(second), Value("SELECT MAX(NDfhID) FROM NDfh").ToI4());

  answers.answers = {ui::IDYES};
  commands_->OnDeleteSlip();
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDfh WHERE NDfhDenno = " + std::to_string(second) +
                  " AND NDfhConditionClass IN (0, 1)")
                .ToI4(),
            0);
  EXPECT_EQ(Shown(), first);  // the previous slip, which the form now holds
  EXPECT_EQ(Locks(), Locks("RlockRecordID = " + std::to_string(CurrentId(first))));

  answers.answers = {ui::IDYES};
  commands_->OnDeleteSlip();
  EXPECT_TRUE(Asked(1788));
  EXPECT_EQ(Count("NDfh", "NDfhConditionClass IN (0, 1)"), 0);
  EXPECT_FALSE(view_->flags().savedSlip);
  EXPECT_EQ(doc_->usedRows(), 0);
  EXPECT_EQ(Locks(), 0);
}

TEST_F(FormCommandsTest, EachSearchFieldFindsItsSlipsAndPagingStaysInTheResults) {
  // Names with a quote, a per cent sign and an underscore find themselves only.
  session().Execute("UPDATE NTmsm SET NTmsmShortName = '50%_O''Neil' WHERE NTmsmOldID = " +
                    std::to_string(sample::kCustomerOsaka));
  const int32_t a = RegisterNew(sample::kCustomerTokyo, "C001", 1, "ノート");
  const int32_t b = RegisterNew(sample::kCustomerOsaka, "C002", 2, "A4_100%'s");
  commands_->defaultDate = 20240520;
  commands_->ResetToNewSlip();
  const int32_t c = RegisterNew(sample::kCustomerTokyo, "C001", 3, "A4x100s");
  session().Execute("UPDATE NDfh SET NDfhYmd3 = 20240601 WHERE NDfhDenno = " + std::to_string(c));

  using Cond = j6360::SlipSearchCondition;
  const struct {
    const char* field;
    std::function<void(Cond&)> set;
    std::vector<int32_t> found;  // newest first
  } cases[] = {
      {"nothing", [](Cond&) {}, {c, b, a}},
      {"class", [](Cond& k) { k.NDfhDenku = 0; }, {c, b, a}},
      {"class 1", [](Cond& k) { k.NDfhDenku = 1; }, {}},
      {"sales dates", [](Cond& k) { k.dateFrom = k.dateTo = 20240520; }, {c}},
      {"numbers", [=](Cond& k) { k.numberFrom = a, k.numberTo = b; }, {b, a}},
      {"customer code", [](Cond& k) { k.partnerCode.AssignUtf8("C002"); }, {b}},
      {"customer name", [](Cond& k) { k.partnerName.AssignUtf8("東京"); }, {c, a}},
      {"name with quote", [](Cond& k) { k.partnerName.AssignUtf8("O'N"); }, {b}},
      {"name with per cent", [](Cond& k) { k.partnerName.AssignUtf8("%"); }, {b}},
      {"product code", [](Cond& k) { k.productCode.AssignUtf8("P002"); }, {c, b, a}},
      {"product code none", [](Cond& k) { k.productCode.AssignUtf8("P001"); }, {}},
      {"line name underscore", [](Cond& k) { k.productName.AssignUtf8("4_1"); }, {b}},
      {"line name per cent", [](Cond& k) { k.productName.AssignUtf8("100%"); }, {b}},
      {"line name quote", [](Cond& k) { k.productName.AssignUtf8("%'s"); }, {b}},
      {"no arrival date", [](Cond& k) { k.NDfhTyakuniType = 1; }, {b, a}},
      {"arrival range",
       [](Cond& k) {
         k.NDfhTyakuniType = 2;
         k.NDfhYmd3F = 20240601;
         k.NDfhYmd3T = 20240630;
       },
       {c}},
      {"input user", [](Cond& k) { k.inputUser.AssignUtf8("yamada"); }, {c, b, a}},
      {"input user other", [](Cond& k) { k.inputUser.AssignUtf8("suzuki"); }, {}},
      {"not approved", [](Cond& k) { k.approvalType = 2; }, {c, b, a}},
      {"approved", [](Cond& k) { k.approvalType = 1; }, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.field);
    commands_->EndSearch();
    answers.boxes.clear();
    Cond condition;
    k.set(condition);
    if (k.found.empty()) {
      EXPECT_EQ(commands_->LoadFoundSlip(condition), 0);
      EXPECT_TRUE(Asked(1749));
      EXPECT_FALSE(view_->flags().savedSlip);
      EXPECT_EQ(commands_->searchCond, condition);  // the next dialog opens with them
      continue;
    }
    ASSERT_EQ(commands_->LoadFoundSlip(condition), 1);
    EXPECT_EQ(Shown(), k.found[0]);
    // Back through the results, past the last, then forward again to the first.
    for (size_t n = 1; n < k.found.size(); ++n) {
      commands_->OnPrevDenp();
      EXPECT_EQ(Shown(), k.found[n]);
    }
    commands_->OnPrevDenp();
    EXPECT_TRUE(commands_->moveEnded);
    EXPECT_EQ(Shown(), k.found.back());
    for (size_t n = k.found.size() - 1; n-- > 0;) {
      commands_->OnNextDenp();
      EXPECT_EQ(Shown(), k.found[n]);
    }
  }
  commands_->EndSearch();
  EXPECT_EQ(Locks(), 0);
}

TEST_F(FormCommandsTest, ResetAsksBeforeDroppingInputAndCopyMakesASecondSlip) {
  EnterSlip(sample::kCustomerTokyo, "C001", 4);
  answers.answers = {ui::IDNO};
  commands_->ResetForm();
  EXPECT_EQ(doc_->usedRows(), 2);
  answers.answers = {ui::IDYES};
  commands_->ResetForm();
  EXPECT_EQ(doc_->usedRows(), 0);

  const int32_t number = RegisterNew(sample::kCustomerTokyo, "C001", 4);
  commands_->OnPrevDenp();
  ASSERT_EQ(Shown(), number);
  // A changed stored slip reset is read again from the server.
  doc_->GetRowPtr(0)->NDfSuryo = Currency::Int(1);
  answers.answers = {ui::IDYES};
  commands_->ResetForm();
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfSuryo, Currency::Int(4));
  EXPECT_EQ(doc_->IsModified(), 0);

  commands_->OnCopyDenp();
  EXPECT_FALSE(view_->flags().savedSlip);
  EXPECT_EQ(doc_->working().header.NDfhID, 0);
  EXPECT_EQ(doc_->usedRows(), 2);
  EXPECT_EQ(Locks(), 0);                        // the source slip is no longer held
  EXPECT_EQ(view_->GetDlgItemText(19101), "");  // the copy gets its own number
  view_->SetDlgItemText(19101, std::to_string(number + 1));
  commands_->RegisterFromForm();
  Drain();
  EXPECT_EQ(Value("SELECT COUNT(DISTINCT NDfhOldID) FROM NDfh").ToI4(), 2);
  for (const int32_t n : {number, number + 1})
    EXPECT_EQ(Value("SELECT NDfSuryo FROM NDf WHERE NDfEda = 0 AND NDfNHedID = " +
                    std::to_string(CurrentId(n)))
                  .ToCy(),
              Currency::Int(4));
  EXPECT_EQ(Locks(), 0);
}

TEST_F(FormCommandsTest, AResetTheClerkSaysNoToGivesTheFocusBackToTheItemsControl) {
  EnterSlip(sample::kCustomerTokyo, "C001", 4);
  doc_->working().header.NDfhTax = 2;  // the slip's tax corrected in the box
  Retotal();
  mainFrame_->widget()->activateWindow();
  ProcessEvents();
  ui::CWnd* box = view_->GetDlgItem(19108);
  ASSERT_TRUE(box->IsWindowEnabled());
  const struct {
    int32_t item;
    int32_t control;
  } items[] = {{24, 19108}, {31, 19000}};
  for (const auto& i : items) {
    SCOPED_TRACE(i.item);
    view_->inputOrder().curItem = i.item;
    view_->GetDlgItem(19021)->SetFocus();
    ProcessEvents();
    answers.answers = {ui::IDNO};
    commands_->ResetForm();
    ProcessEvents();
    EXPECT_EQ(doc_->usedRows(), 2);
    ui::CWnd* focus = ui::CWnd::GetFocus();
    while (focus != nullptr && focus->GetDlgCtrlID() != i.control)
      focus = focus->GetParent();
    EXPECT_NE(focus, nullptr) << "the focus is on " << ui::CWnd::GetFocus()->GetDlgCtrlID();
  }
}

TEST_F(FormCommandsTest, ARefreshFromTheMastersKeepsTheGridWhereItWasScrolled) {
  EnterSlip(sample::kCustomerTokyo, "C001", 4);
  view_->detailGrid()->put_TopRow(3);
  ASSERT_EQ(commands_->RefreshForSalesDate(), 1);
  // Typed lines come back each on its own row (lines 0 and 3), none lost.
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfNSmsmOldID, sample::kProductNotebook);
  EXPECT_EQ(doc_->GetRowPtr(3)->NDfNSmsmOldID, sample::kProductTea);
  EXPECT_EQ(doc_->usedRows(), 2);
  EXPECT_EQ(view_->detailGrid()->get_TopRow(), 3);
  EXPECT_EQ(doc_->IsModified(), 1);
}

TEST_F(FormCommandsTest, TheRefreshTakesWhatIsBeingTypedFirstAndShowsTheServersTotals) {
  const int32_t number = RegisterNew(sample::kCustomerTokyo, "C001", 4);
  const com::Currency stored =
      Value("SELECT NDfhKingaku2 FROM NDfh WHERE NDfhID = " + std::to_string(CurrentId(number)))
          .ToCy();
  commands_->OnPrevDenp();
  ASSERT_EQ(Shown(), number);
  const auto refresh = [this] {
    view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdRefresh, 0), 0);
    ProcessEvents();
  };
  refresh();
  EXPECT_EQ(doc_->working().header.NDfhKingaku2, stored);
  EXPECT_FALSE(view_->totals().refreshFlag) << "the display of the refreshed slip took it";
  // The clerk is typing a quantity when the refresh is asked for: it is taken first.
  sales_test::EnterGridCell(*view_, "SURYO", 0);
  sales_test::TypeKeys("6");
  refresh();
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfSuryo, com::Currency::Int(6));
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfKingaku, com::Currency::Int(900));
  EXPECT_EQ(sales_test::CurrentCell(*grid_), "SURYO@0");
  commands_->EndSearch();
  EXPECT_EQ(Locks(), 0);
}

TEST_F(FormCommandsTest, TheSearchDialogCarriesTheTypedConditionsAndShowsThemAgain) {
  session().Execute("UPDATE NTmsm SET NTmsmShortName = 'O''Neil' WHERE NTmsmOldID = " +
                    std::to_string(sample::kCustomerOsaka));
  RegisterNew(sample::kCustomerTokyo, "C001", 1);
  const int32_t b = RegisterNew(sample::kCustomerOsaka, "C002", 2);
  const auto inDialog = [](std::function<void(j6360::CSearchDlg&)> steps) {
    QTimer::singleShot(0, [steps] {
      ProcessEvents();
      ui::CWnd* focus = ui::CWnd::GetFocus();
      auto* dialog =
          focus != nullptr ? dynamic_cast<j6360::CSearchDlg*>(focus->GetParent()) : nullptr;
      ASSERT_NE(dialog, nullptr);
      steps(*dialog);
    });
  };
  inDialog([](j6360::CSearchDlg& dialog) {
    EXPECT_EQ(dialog.GetDlgItem(j6360::CSearchDlg::kAllSlips) != nullptr, true);
    static_cast<nuvclient::CNuvEdit*>(dialog.GetDlgItem(j6360::CSearchDlg::kCustomerName))
        ->put_Text("O'N");
    static_cast<ui::CButton*>(dialog.GetDlgItem(j6360::CSearchDlg::kInputPeriod))
        ->SetCheck(ui::BST_UNCHECKED);
    ProcessEvents();
    ASSERT_TRUE(QApplication::activeModalWidget()->grab().save(
        QString::fromStdString(Picture("search-dialog.png"))));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
  });
  commands_->OnFindSlip();
  EXPECT_EQ(Shown(), b);
  EXPECT_EQ(commands_->searchCond.partnerName.Utf8(), "O'N");
  // An empty dialog stores the whole number range; the input period was left off.
  EXPECT_EQ(commands_->searchCond.numberFrom, 1);
  EXPECT_EQ(commands_->searchCond.numberTo, 99999999);
  EXPECT_EQ(commands_->searchCond.inputFrom, 0);
  EXPECT_EQ(win::GetPrivateProfileString("J6360", "SEARCH_CHECK", "", "NUVO0000.CFG"), "0");

  // Find on a shown slip only leaves the search; the next dialog opens with the last conditions.
  commands_->OnFindSlip();
  EXPECT_FALSE(view_->flags().savedSlip);
  inDialog([](j6360::CSearchDlg& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(j6360::CSearchDlg::kCustomerName), "O'N");
    EXPECT_EQ(
        static_cast<ui::CButton*>(dialog.GetDlgItem(j6360::CSearchDlg::kInputPeriod))->GetCheck(),
        ui::BST_UNCHECKED);
    static_cast<nuvclient::CNuvButton*>(dialog.GetDlgItem(j6360::CSearchDlg::kCancel));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  commands_->OnFindSlip();
  EXPECT_FALSE(view_->flags().savedSlip);
  EXPECT_EQ(Locks(), 0);
}

// The search's product window, opened by keys from the dialog, offers what a sales slip may
// hold: a product kept for purchases (refused by the sales server) is not listed, one kept for
// sales is; Escape hands the keyboard back to the dialog.
TEST_F(FormCommandsTest, TheSearchsProductWindowOffersTheProductsASalesSlipTakes) {
  session().Execute("UPDATE NSmsm SET NSmsmSyskbn = 1 WHERE NSmsmScd = 'P001'");
  session().Execute("UPDATE NSmsm SET NSmsmSyskbn = 2 WHERE NSmsmScd = 'P002'");
  std::vector<std::string> listed;
  QTimer::singleShot(0, [&listed] {
    ProcessEvents();
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < 30; ++i) {
      if (ui::CWnd* focus = ui::CWnd::GetFocus();
          focus != nullptr && focus->GetDlgCtrlID() == j6360::CSearchDlg::kProductRef)
        break;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ProcessEvents();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ProcessEvents();
    QWidget* window = sales_test::ReferenceWindow();
    ASSERT_NE(window, nullptr);
    listed = sales_test::ReferenceCodes();
    window->activateWindow();
    ProcessEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ProcessEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  commands_->OnFindSlip();
  EXPECT_NE(std::find(listed.begin(), listed.end(), "P001"), listed.end()) << "sold only";
  EXPECT_NE(std::find(listed.begin(), listed.end(), "P006"), listed.end()) << "both sides";
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "P002"), listed.end()) << "bought only";
  EXPECT_EQ(Locks(), 0);
}

TEST_F(FormCommandsTest, TheSearchDialogRefusesAPendingUserChoiceAndOpensOnTheStatesItKnows) {
  j6360::SlipSearchCondition condition;
  condition.approvalType = 1;  // approved and reflected at once is no radio's: all slips
  condition.conditionClass = 1;
  condition.NDfhTyakuniType = 2;
  condition.NDfhYmd3F = 20240601;
  commands_->searchCond = condition;
  QTimer::singleShot(0, [this] {
    ProcessEvents();
    auto* dialog = dynamic_cast<j6360::CSearchDlg*>(ui::CWnd::GetFocus()->GetParent());
    ASSERT_NE(dialog, nullptr);
    const auto button = [&](int32_t id) {
      return static_cast<ui::CButton*>(dialog->GetDlgItem(id));
    };
    EXPECT_EQ(button(j6360::CSearchDlg::kAllSlips)->GetCheck(), ui::BST_CHECKED);
    EXPECT_EQ(button(j6360::CSearchDlg::kArrivalRange)->GetCheck(), ui::BST_CHECKED);
    EXPECT_TRUE(dialog->GetDlgItem(j6360::CSearchDlg::kArrivalFrom)->IsWindowEnabled());
    // Shift+F5 does not confirm; a chosen-user radio without a user is refused (1859).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_TRUE(dialog->IsWindowVisible());
    // A radio takes a click on its mark.
    const auto click = [&](int32_t id) {
      QWidget* radio = button(id)->widget();
      QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    };
    click(j6360::CSearchDlg::kChosenUser);
    ProcessEvents();
    EXPECT_TRUE(dialog->GetDlgItem(j6360::CSearchDlg::kUserSelect)->IsWindowEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(Asked(1859));
    EXPECT_TRUE(dialog->IsWindowVisible());
    click(j6360::CSearchDlg::kApproved);
    click(j6360::CSearchDlg::kAllUsers);
    ProcessEvents();
    EXPECT_EQ(button(j6360::CSearchDlg::kApproved)->GetCheck(), ui::BST_CHECKED);
    // The arrival radios keep their own choice beside the state radios.
    EXPECT_EQ(button(j6360::CSearchDlg::kArrivalRange)->GetCheck(), ui::BST_CHECKED);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
  });
  commands_->OnFindSlip();
  EXPECT_EQ(commands_->searchCond.approvalType, 1);
  EXPECT_EQ(commands_->searchCond.conditionClass, 0);
  EXPECT_EQ(commands_->searchCond.NDfhTyakuniType, 2);
  EXPECT_EQ(commands_->searchCond.NDfhYmd3F, 20240601);
  EXPECT_TRUE(commands_->searchCond.inputUser.empty());
  EXPECT_TRUE(Asked(1749));  // nothing stored is approved
}

// The run command's script program: a set-up site, the slip entered and registered on the screen
// in another process, the number the screen showed printed and stored.
TEST(SalesSlipScript, TheScreenRegistersASlipFromAScriptAndPrintsItsNumber) {
  nuvo_test::TempHome home;
  const std::string folder = std::filesystem::path(NUVO_J6360_PATH).parent_path().string();
  const std::string env = "NUVO_HOME='" + home.path() + "' QT_QPA_PLATFORM=offscreen ";
  const auto run = [&](const std::string& command) {
    std::string out;
    FILE* pipe = popen((env + command + " 2>/dev/null").c_str(), "r");
    char buffer[512];
    while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr)
      out += buffer;
    const int status = pipe ? pclose(pipe) : -1;
    return std::pair{WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
  };
  const auto [setUp, setUpOutput] =
      run(std::string("'") + NUVO_HOST_PATH + "' setup --modules '" + folder + "'");
  ASSERT_EQ(setUp, 0) << setUpOutput;
  for (const char* number : {"1", "2"}) {
    const auto [code, output] =
        run(std::string("'") + NUVO_SALES_SLIP_PATH + "' 20240620 " + number);
    EXPECT_EQ(code, 0) << output;
    EXPECT_EQ(output,
              std::string("sales slip screen: 先ほどの伝票は、伝票番号[") + number + "]です\n");
  }
}

}  // namespace
