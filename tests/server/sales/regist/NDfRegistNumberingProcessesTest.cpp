// Slip numbers taken by many processes at once, each over several database sessions, while other
// programs open and close the database: every number is handed out once and every number
// handed out is kept (the series ends at the count of numbers taken).
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "support/ChildProcess.h"
#include "support/FileLocks.h"

namespace {

using nuvo_test::ChildProcess;

class SlipNumberingProcesses : public ndfregist_test::RegistTest {};

TEST_F(SlipNumberingProcesses, ManyProcessesOfSeveralSessionsNeverShareANumberNorLoseOne) {
  constexpr int kTakers = 6;
  constexpr int kThreads = 3;
  constexpr int kEach = 25;
  // This process stays out of the way: it holds no connection while the others run, so the
  // file's locks are theirs alone.
  database::Database::CloseThreadSession();
  if (nuvo_test::TestDatabase().empty()) {
    ASSERT_TRUE(nuvo_test::LocksHeld(getpid(), database::Database::Path()).empty());
  }

  std::vector<std::unique_ptr<ChildProcess>> takers;
  for (int i = 0; i < kTakers; ++i) {
    takers.push_back(std::make_unique<ChildProcess>(
        NUVO_TEST_CHILD_PATH,
        std::vector<std::string>{"take-numbers-threads", "tanaka", std::to_string(kThreads),
                                 std::to_string(kEach)}));
  }
  for (auto& taker : takers)
    ASSERT_EQ(taker->ReadLine(), "ready");
  ChildProcess reopener(NUVO_TEST_CHILD_PATH, {"reopen"});
  ASSERT_EQ(reopener.ReadLine(), "ready");
  for (auto& taker : takers)
    taker->WriteLine("go");

  std::map<int32_t, int> takenBy;  // number -> process
  for (int i = 0; i < kTakers; ++i) {
    for (std::string line = takers[i]->ReadLine(); line != "done"; line = takers[i]->ReadLine()) {
      ASSERT_FALSE(line.empty() || line.rfind("failed", 0) == 0) << "process " << i << ": " << line;
      EXPECT_TRUE(takenBy.emplace(std::stoi(line), i).second) << "number " << line << " twice";
    }
    EXPECT_EQ(takers[i]->Finish(), 0);
  }
  reopener.WriteLine("stop");
  EXPECT_GT(std::stoi(reopener.ReadLine()), 0);
  EXPECT_EQ(reopener.Finish(), 0);

  constexpr int kAll = kTakers * kThreads * kEach;
  EXPECT_EQ(takenBy.size(), static_cast<size_t>(kAll));
  EXPECT_EQ(takenBy.rbegin()->first, kAll);
  // Every number handed out was committed: a new session reads the series at the last one.
  EXPECT_EQ(Value("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 56").i4(), kAll);
}

}  // namespace
