// Units of the registration queue's journal over the real sales slip server, in a real child
// process killed outright (SIGKILL) after the server committed a queued slip and before the
// queue removed its journal entry: the next queue of the screen finds the slip's key stored and
// stores it no second time, and a slip the clerk asked to approve, killed before its approval,
// is approved by the screen's next queue; a key the server has stored already is refused and
// changes nothing, and the key's row names the slip stored under it; a caller that sends no key
// is served as before. On a site shared by a clerks' group, two real accounts each find their
// own killed slips stored at their next start, in their own names, and their refused slips in
// the failure log, whichever opened the screen first. The books add up.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "client/sales/FailureLog.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/RegistJournal.h"
#include "client/sales/RegistQueue.h"
#include "client/sales/SlipRegistration.h"
#include "host/BookCheck.h"
#include "platform/com/Text.h"
#include "platform/complus/RequestKey.h"
#include "platform/complus/TestCaller.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Interaction.h"
#include "platform/win/SiteFiles.h"
#include "server/sales/NDfRegistResults.h"
#include "tests/client/sales/SalesSiteFixture.h"
#include "tests/support/OsAccounts.h"
#include "tests/support/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;
namespace sample = components::sample;
using com::Currency;

constexpr int32_t kDate = 20240515;

class RegistCrashTest : public sales_test::SalesSiteFixture {
 protected:
  RegistCrashTest()
      : SalesSiteFixture(
            {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH, NUVO_NMON_MODULE_PATH}) {}

  void TearDown() override {
    for (const host::BookDifference& difference : host::CheckBooks(session()))
      ADD_FAILURE() << host::Describe(difference);
    SalesSiteFixture::TearDown();
  }

  // A one-line slip of the Tokyo customer, as the document queues it.
  j6360::RegistItem Item() {
    ui::ScopedInteraction scope{answers};
    j6360::CJ6360Doc doc;
    doc.ClearSlip();
    doc.LoadTaxCodes();
    EXPECT_TRUE(doc.LoadTaxRates());
    auto& header = doc.working().header;
    header.NDfhYmd1 = header.NDfhYmd2 = header.NDfhInputDate = kDate;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = 1;
    header.NDfhNTmsmHasu = 0;
    j6360::SalesSlipLine* line = doc.GetRowPtr(0);
    line->NDfNSmsmOldID = sample::kProductNotebook;
    line->NDfNSmsmScd.AssignUtf8("P006");
    line->NDfMei.AssignUtf8("P006");
    line->NDfNEmsSoOldID = sample::kWarehouseMain;
    line->NDfSuryo = Currency::Int(3);
    line->NDfTanka = Currency::Int(150);
    line->NDfKingaku = Currency::Int(450);
    line->NDfGentan = Currency::Int(75);
    line->NDfGenka = Currency::Int(225);
    line->NDfArari = Currency::Int(225);
    line->NDfTaxRate = Currency::Text("0.10");
    line->NDfTax = 1;
    line->NDfTaxCode.AssignUtf8("10");
    line->NDfTaxCodeKbn = 2;
    doc.UpdateRowUsed(0);
    doc.RecalcAllRows();
    doc.CalcTaxLines();
    doc.CalcInnerTaxTotal();
    doc.PrepareRowDates();
    header.NDfhKingaku1 = doc.SumRowAmounts();
    doc.AssignTaxLineProducts();
    doc.NumberLines();
    j6360::RegistItem item;
    *item.slip = doc.working();
    return item;
  }

  static j6360::RegisteredSlip Register(const j6360::RegistItem& item) {
    return j6360::SlipRegistration::Register(*item.slip, "PC1", {false, "yamada", false});
  }

  // A child process whose queue keeps `item` in the screen's journal and dies the moment the
  // server has stored it (before any approval call); returns once it is dead.
  static void RegisterAndDie(const j6360::RegistItem& item) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto* queue = new j6360::RegistQueue;  // never destroyed: the process dies with it
      queue->KeepJournal(j6360::RegistJournal());
      queue->Start([](const j6360::RegistItem& queued) {
        Register(queued);
        ::kill(::getpid(), SIGKILL);
      });
      j6360::RegistItem copy;
      *copy.slip = *item.slip;
      copy.approve = item.approve;
      if (!queue->Append(copy))
        _exit(3);
      ::pause();
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  }

  static int64_t LiveSlips() { return Count("NDfh", "NDfhConditionClass IN (0, 1)"); }

  std::vector<fs::path> JournalEntries() {
    std::vector<fs::path> entries;
    const fs::path root = fs::path(home_.path()) / "Journal";
    if (fs::exists(root)) {
      for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".slip")
          entries.push_back(e.path());
    }
    return entries;
  }

  nuvo_test::RecordingInteraction answers;
};

TEST_F(RegistCrashTest, ASlipStoredJustBeforeAKillIsNotStoredAgainAtTheNextStart) {
  const j6360::RegistItem item = Item();
  ASSERT_NO_FATAL_FAILURE(RegisterAndDie(item));
  // Between the commit and the entry's removal: the slip stored, its entry still kept.
  ASSERT_EQ(LiveSlips(), 1);
  ASSERT_EQ(JournalEntries().size(), 1u);

  std::vector<int> handled;
  {
    j6360::RegistQueue queue;
    queue.KeepJournal(j6360::RegistJournal());
    queue.Start([&](const j6360::RegistItem& queued) {
      handled.push_back(1);
      Register(queued);
    });
    queue.WaitRegistThread();
  }
  EXPECT_TRUE(handled.empty());
  EXPECT_EQ(LiveSlips(), 1);
  EXPECT_EQ(Count("RegistKey"), 1);
  EXPECT_TRUE(JournalEntries().empty());
}

// Killed between the slip's store and its approval call: the screen's next queue approves the
// slip stored under the entry's key, stores nothing again and tells the clerk nothing.
TEST_F(RegistCrashTest, ASlipKilledBeforeItsApprovalIsApprovedAtTheNextStart) {
  j6360::RegistItem item = Item();
  item.approve = true;
  ASSERT_NO_FATAL_FAILURE(RegisterAndDie(item));
  ASSERT_EQ(LiveSlips(), 1);
  ASSERT_EQ(Count("NDfh", "NDfhCheckDate <> 0"), 0);
  {
    ui::ScopedInteraction scope{answers};
    j6360::CJ6360Doc doc;
    doc.StartRegistWorker();
    doc.WaitRegistThread();
  }
  EXPECT_EQ(LiveSlips(), 1);
  EXPECT_EQ(Count("NDfh", "NDfhCheckDate <> 0 AND NDfhCheckUserID = 'yamada'"), 1);
  EXPECT_EQ(Count("RegistKey"), 1);
  EXPECT_TRUE(JournalEntries().empty());
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(RegistCrashTest, AKeyStoredAlreadyIsRefusedAndNoKeyIsServedAsBefore) {
  const j6360::RegistItem item = Item();
  {
    const complus::RequestKey key("{7D0C4A4E-1B7B-4F3C-9A57-2C4E1E5F0A11}");
    const int32_t stored = Register(item).id;
    EXPECT_EQ(Count("RegistKey", "RegistKeySlipID = " + std::to_string(stored)), 1);
    try {
      Register(item);
      ADD_FAILURE() << "a key stored already was not refused";
    } catch (const com::ComError& error) {
      EXPECT_EQ(error.hr(), nuvndfregist::NDFREG_E_REPETITION_KEY) << error.what();
    }
  }
  EXPECT_EQ(LiveSlips(), 1);
  EXPECT_EQ(Count("RegistKey"), 1);
  // Without a key the server stores what it is sent, each time, and keeps no key.
  Register(item);
  EXPECT_EQ(LiveSlips(), 2);
  EXPECT_EQ(Count("RegistKey"), 1);
}

// Two clerks of a group's site, each an operating-system account of the group running its own
// processes under the usual umask. Each queues two slips and is killed outright before storing
// them; each one's next start stores its own two in its own name and a slip the server refuses
// (a customer that does not exist) goes to the failure log; whichever opened the screen first.
class SharedSiteClerks : public RegistCrashTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    RegistCrashTest::SetUp();
    if (const std::string why = nuvo_test::OsAccounts::CanMake(); !why.empty())
      GTEST_SKIP() << why;
    if (!nuvo_test::TestDatabase().empty())
      GTEST_SKIP() << "the clerks share the site's files: its SQLite database";
    accounts_ = std::make_unique<nuvo_test::OsAccounts>(2);
    for (size_t n = 0; n < 2; ++n)
      components::AddAdministrator(session(), (*accounts_)[n].name);
    // As a setup for the group leaves the site: the group's, its first clerk's.
    win::RestrictSite(home_.path(), accounts_->group());
    ASSERT_EQ(::chown(home_.path().c_str(), (*accounts_)[0].uid, accounts_->group()), 0);
    slip_ = Item();
    refused_ = Copy(slip_);
    refused_.slip->header.NDfhLink1OldID = 999999;
  }

  static j6360::RegistItem Copy(const j6360::RegistItem& item) {
    j6360::RegistItem copy;
    *copy.slip = *item.slip;
    return copy;
  }

  // The account's client queues two slips, whose registration waits, and is killed outright.
  void QueueAndKill(size_t account) {
    const auto outcome = accounts_->RunAs((*accounts_)[account], [this](int) {
      auto* queue = new j6360::RegistQueue;  // never destroyed: the process dies with it
      queue->KeepJournal(j6360::RegistJournal());
      queue->Start([](const j6360::RegistItem&) { ::pause(); });
      for (int n = 0; n < 2; ++n) {
        j6360::RegistItem item = Copy(slip_);
        if (!queue->Append(item))
          return 3;
      }
      ::kill(::getpid(), SIGKILL);
      return 1;
    });
    EXPECT_EQ(outcome.code, 128 + SIGKILL) << (*accounts_)[account].name;
  }

  // The account's next start: its queue stores what the killed one left, and a slip the server
  // refuses is written to the failure log as the screen writes it.
  void NextStart(size_t account) {
    const auto outcome = accounts_->RunAs((*accounts_)[account], [this](int) {
      complus::testing::SetCallerAccountName(std::nullopt);  // the account itself calls
      bool logged = true;
      {
        j6360::RegistQueue queue;
        queue.KeepJournal(j6360::RegistJournal());
        queue.Start([&](const j6360::RegistItem& item) {
          try {
            Register(item);
          } catch (const com::ComError& error) {
            const std::vector<j6360::RowCodes> codes(j6360::SalesSlip::kLines);
            logged =
                logged && j6360::AppendFailureLog(j6360::FailureLogPath(),
                                                  j6360::FailureLogEntry(win::Now(), error.what(),
                                                                         *item.slip, codes, false));
          }
        });
        j6360::RegistItem refused = Copy(refused_);
        if (!queue.Append(refused))
          return 3;
        queue.WaitRegistThread();
      }
      return logged ? 0 : 5;
    });
    EXPECT_EQ(outcome.code, 0) << (*accounts_)[account].name << " (5: the log is not written)";
  }

  int64_t SlipsOf(size_t account) {
    return Count("NDfh", "NDfhConditionClass IN (0, 1) AND NDfhInputUserID = '" +
                             (*accounts_)[account].name + "'");
  }

  std::unique_ptr<nuvo_test::OsAccounts> accounts_;
  j6360::RegistItem slip_;
  j6360::RegistItem refused_;
};

TEST_P(SharedSiteClerks, EachClerksKilledSlipsAreStoredAtItsNextStartAndItsRefusalLogged) {
  const size_t first = GetParam() ? 0 : 1;
  const size_t second = 1 - first;
  QueueAndKill(first);
  QueueAndKill(second);
  ASSERT_EQ(LiveSlips(), 0);
  NextStart(second);
  EXPECT_EQ(SlipsOf(second), 2);
  EXPECT_EQ(SlipsOf(first), 0) << "another clerk's slips wait for their own clerk";
  NextStart(first);
  EXPECT_EQ(SlipsOf(first), 2);
  EXPECT_EQ(LiveSlips(), 4);
  EXPECT_TRUE(JournalEntries().empty());
  std::ifstream in(home_.file("Documents/Nuv/NUVO/J6360.log"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string log = com::text::FromUtf16Le(bytes);
  size_t entries = 0;
  for (size_t at = log.find("[日付時間]"); at != std::string::npos;
       at = log.find("[日付時間]", at + 1))
    ++entries;
  EXPECT_EQ(entries, 2u) << log;
}

INSTANTIATE_TEST_SUITE_P(WhoeverOpensFirst, SharedSiteClerks, ::testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "FirstClerkFirst" : "SecondClerkFirst");
                         });

}  // namespace
