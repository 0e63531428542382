// On a site shared by a clerks' group, every clerk's slip journal and failure log work,
// whichever clerk opened the screen first: two real accounts of the group, each in processes of
// its own under the usual umask, queue slips and are killed outright (SIGKILL) before storing
// them; each account's next start stores its own slips and no other's, and each one's refused
// slip is in the failure log.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "client/slipkit/FailureLog.h"
#include "client/slipkit/ItemJournal.h"
#include "client/slipkit/RegistQueue.h"
#include "platform/com/Text.h"
#include "platform/win/SiteFiles.h"
#include "support/OsAccounts.h"
#include "support/TempHome.h"

namespace {

struct Slip {
  int32_t number = 0;
};

using Queue = slipkit::RegistQueue<Slip>;

Queue::Journal SlipJournal() {
  return slipkit::ItemJournal<Slip>(
      "J6360", "J6360.log",
      [](slipkit::JournalText& text, auto& slip) { text.Visit("number", slip.number); });
}

class SharedSiteJournalTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (const std::string why = nuvo_test::OsAccounts::CanMake(); !why.empty())
      GTEST_SKIP() << why;
    accounts_ = std::make_unique<nuvo_test::OsAccounts>(2);
    // The site as a setup for the group leaves it, its first clerk's; nothing inside yet.
    win::RestrictSite(home_.path(), accounts_->group());
    ASSERT_EQ(::chown(home_.path().c_str(), (*accounts_)[0].uid, accounts_->group()), 0);
  }

  // The account's client queues the slips `first` and `first` + 1, whose registration waits,
  // and is killed outright.
  void QueueAndKill(size_t account, int32_t first) {
    const auto outcome = accounts_->RunAs((*accounts_)[account], [first](int) {
      auto* queue = new Queue;  // never destroyed: the process dies with it
      queue->KeepJournal(SlipJournal());
      queue->Start([](const Slip&) { ::pause(); });
      for (int32_t n = first; n < first + 2; ++n) {
        Slip slip{n};
        if (!queue->Append(slip))
          return 3;  // the slip is not kept
      }
      ::kill(::getpid(), SIGKILL);
      return 1;
    });
    EXPECT_EQ(outcome.code, 128 + SIGKILL) << (*accounts_)[account].name;
  }

  // The account's next start: what its queue handles, one number a line; an even one is
  // refused, and goes to the failure log.
  std::string NextStart(size_t account) {
    const auto outcome = accounts_->RunAs((*accounts_)[account], [](int out) {
      std::string stored;
      bool logged = true;
      {
        Queue queue;
        queue.KeepJournal(SlipJournal());
        queue.Start([&](const Slip& slip) {
          stored += std::to_string(slip.number) + "\n";
          if (slip.number % 2 != 0)
            return;
          const std::string reason = "refused: " + std::to_string(slip.number);
          logged = logged && slipkit::AppendFailureLog(
                                 slipkit::FailureLogPath("J6360.log"),
                                 slipkit::FailureLogEntry(win::Now(), reason, u"the slip\r\n"));
        });
        queue.WaitRegistThread();
      }
      if (::write(out, stored.data(), stored.size()) < 0)
        return 4;
      return logged ? 0 : 5;
    });
    EXPECT_EQ(outcome.code, 0) << (*accounts_)[account].name << ": the failure log is not written";
    return outcome.output;
  }

  std::string FailureLog() const {
    std::ifstream in(home_.file("Documents/Nuv/NUVO/J6360.log"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return com::text::FromUtf16Le(bytes);
  }

  nuvo_test::TempHome home_;
  std::unique_ptr<nuvo_test::OsAccounts> accounts_;
};

TEST_P(SharedSiteJournalTest, EachClerksKilledSlipsAreStoredAtItsNextStartAndItsRefusalsLogged) {
  // The clerk who opens the screen first makes the journal's folders.
  const size_t first = GetParam() ? 0 : 1;
  const size_t second = 1 - first;
  QueueAndKill(first, 10 * static_cast<int32_t>(first) + 1);
  QueueAndKill(second, 10 * static_cast<int32_t>(second) + 1);
  EXPECT_EQ(NextStart(second), second == 0 ? "1\n2\n" : "11\n12\n");
  EXPECT_EQ(NextStart(first), first == 0 ? "1\n2\n" : "11\n12\n");
  // Nothing is left to store twice.
  EXPECT_EQ(NextStart(0), "");
  EXPECT_EQ(NextStart(1), "");
  const std::string log = FailureLog();
  for (const char* reason : {"refused: 2\r\n", "refused: 12\r\n"})
    EXPECT_NE(log.find(reason), std::string::npos) << reason << " in\n" << log;
  // The folders the clerks share are the group's whoever made them.
  for (const char* folder : {"Journal", "Documents/Nuv/NUVO"}) {
    struct stat st {};
    ASSERT_EQ(::stat(home_.file(folder).c_str(), &st), 0) << folder;
    EXPECT_EQ(st.st_mode & 07777, 02770u) << folder;
    EXPECT_EQ(st.st_gid, accounts_->group()) << folder;
  }
}

INSTANTIATE_TEST_SUITE_P(WhoeverOpensFirst, SharedSiteJournalTest, ::testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "FirstClerkFirst" : "SecondClerkFirst");
                         });

}  // namespace
