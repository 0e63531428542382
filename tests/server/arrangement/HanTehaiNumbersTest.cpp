// Arrangement numbers taken at once by threads and by another process, through the front: each
// number is read and written inside its call, so none is handed out twice and none is skipped,
// and every slip registered meanwhile is whole.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ArrangementFixture.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"
#include "support/ChildProcess.h"

namespace {

using namespace hantehai_test;

class ArrangementNumbers : public ArrangementTest {};

TEST_F(ArrangementNumbers, TheSeriesIsReadAndMovedOnlyForward) {
  SetServerDword("TranRetryNum", 1);
  const auto front = Wrap();
  int32_t number = 0;
  // Without storing, the same number every time.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(front->GetNDenno(kKind, 0, &number), com::S_OK);
    EXPECT_EQ(number, 1);
  }
  EXPECT_EQ(front->GetNDenno(kKind, -1, &number), com::S_OK);
  EXPECT_EQ(front->GetNDenno(kKind, -1, &number), com::S_OK);
  EXPECT_EQ(number, 2);
  EXPECT_EQ(front->UpdateNDenno(kKind, 500), com::S_OK);
  EXPECT_EQ(SeriesNumber(), 500);
  // Numbers up to 500 may be out on slips: the series never goes back below them.
  EXPECT_EQ(front->UpdateNDenno(kKind, 3), com::S_OK);
  EXPECT_EQ(SeriesNumber(), 500);
  EXPECT_EQ(front->UpdateNDenno(kKind, 100'000'000), nuvhantehai::HANTEHAI_E_GET_DENNO);
  EXPECT_EQ(LastError(), "伝票番号は0から99999999までの範囲で指定してください。");
  EXPECT_EQ(SeriesNumber(), 500);
  // A kind without its numbering row is a refusal of its own, not a recordset error.
  number = -1;
  EXPECT_EQ(front->GetNDenno(87, -1, &number), nuvhantehai::HANTEHAI_E_GET_DENNO);
  EXPECT_EQ(LastError(), "伝票番号自動付番に失敗しました。");
  EXPECT_EQ(number, -1);
  EXPECT_EQ(Count("NDen", "NDenDkbn = 87"), 0);
}

TEST_F(ArrangementNumbers, ThreadsAndAProcessTakingNumbersNeverShareOne) {
  // A transaction that loses a race is tried again at once, as often as it takes.
  SetServerDword("TranRetryNum", 1000);
  SetServerDword("TranRetryInterval", 0);
  constexpr int kThreads = 4;
  constexpr int kSlipsEach = 5;
  constexpr int kNumbersEach = 20;
  constexpr int kChildNumbers = 60;

  nuvo_test::ChildProcess child(
      NUVO_ARRANGEMENT_CHILD_PATH,
      std::vector<std::string>{"take-numbers", "tanaka", std::to_string(kChildNumbers)});
  ASSERT_EQ(child.ReadLine(), "ready");
  child.WriteLine("go");

  // Half the threads register whole slips, numbered from the series; the others take numbers.
  std::vector<std::vector<int32_t>> taken(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&taken, t] {
      const auto front = Wrap();
      for (int i = 0; i < (t % 2 == 0 ? kSlipsEach : kNumbersEach); ++i) {
        int32_t number = 0;
        if (t % 2 == 0) {
          const ClientSlip slip = StandardSlip();
          com::ComPtr<com::IDispatch> written;
          if (front->InsertDenpyo(kKind, slip.header.get(), slip.lines.get(), 0, kProgram, 0, "",
                                  written.put()) != com::S_OK)
            continue;
          number =
              ado::Recordset::FromVariant(com::Variant(written))->GetValue("HanTehaiDenno").ToI4();
        } else if (front->GetNDenno(kKind, -1, &number) != com::S_OK) {
          continue;
        }
        taken[t].push_back(number);
      }
      database::Database::CloseThreadSession();
    });
  }
  std::vector<int32_t> childNumbers;
  for (std::string line = child.ReadLine(); line != "done"; line = child.ReadLine()) {
    ASSERT_FALSE(line.empty() || line.rfind("failed", 0) == 0) << line;
    childNumbers.push_back(std::stoi(line));
  }
  EXPECT_EQ(child.Finish(), 0);
  for (std::thread& thread : threads)
    thread.join();

  std::set<int32_t> numbers(childNumbers.begin(), childNumbers.end());
  size_t count = childNumbers.size();
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(taken[t].size(), static_cast<size_t>(t % 2 == 0 ? kSlipsEach : kNumbersEach));
    numbers.insert(taken[t].begin(), taken[t].end());
    count += taken[t].size();
  }
  const int32_t total = kChildNumbers + kThreads / 2 * (kSlipsEach + kNumbersEach);
  EXPECT_EQ(count, static_cast<size_t>(total));
  EXPECT_EQ(numbers.size(), count);
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), total);
  EXPECT_EQ(SeriesNumber(), total);
  // Every slip whole: its two purchase orders, each with its line.
  const int64_t slips = kThreads / 2 * kSlipsEach;
  EXPECT_EQ(Count("HanTehai"), slips);
  EXPECT_EQ(Count("NJuch", "NJuchNMithID IN (SELECT HanTehaiID FROM HanTehai)"), 2 * slips);
  EXPECT_EQ(Count("NJucd", "NJucdNHedID IN (SELECT NJuchID FROM NJuch)"), 2 * slips);
  // The number each saver was answered is its slip's, and the note of both its orders' lines.
  for (int t = 0; t < kThreads; t += 2) {
    for (const int32_t number : taken[t]) {
      SCOPED_TRACE(number);
      char note[24];
      std::snprintf(note, sizeof note, "No.%08d", number);
      EXPECT_EQ(Count("NJucd", "NJucdBiko = '" + std::string(note) +
                                   "' AND NJucdNHedID IN (SELECT NJuchID FROM NJuch WHERE "
                                   "NJuchNMithID IN (SELECT HanTehaiID FROM HanTehai WHERE "
                                   "HanTehaiDenno = " +
                                   std::to_string(number) + "))"),
                2);
    }
  }
}

// Saved side by side with another writer: the arrangement only reads the warehouse and product
// rows that writer holds, and waits for nothing (a wait would answer the busy code at once).
TEST_F(ArrangementNumbers, ASaveWaitsForNoWriterHoldingTheMastersItReads) {
  if (nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on SQLite one writer holds the whole database";
  database::Database::SetBusyTimeout(std::chrono::milliseconds(0));
  auto other = database::Database::Open();
  database::Transaction holder(*other);
  other->Execute("SELECT NEmsID FROM NEms FOR UPDATE");
  other->Execute("SELECT NSmsmID FROM NSmsm FOR UPDATE");
  InsertThroughFront(StandardSlip());
  holder.Rollback();
  database::Database::SetBusyTimeout(std::chrono::seconds(30));
  EXPECT_EQ(Count("HanTehai"), 1);
}

}  // namespace
