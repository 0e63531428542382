// Slip numbers: the series of each slip kind and class, their wrap, the next unused number and
// the key check; and that no two callers that take a number get the same one, from threads and
// from processes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/TestCaller.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "server/framework/StepFailure.h"
#include "server/sales/regist/NDfRegistNumbering.h"
#include "support/ChildProcess.h"
#include "support/QueryPlans.h"

namespace {

using com::HRESULT;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

class SlipNumbering : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    regist_ = CreateRegist();
  }

  // The stored number of a series, or -1 when it has no row.
  static int32_t Series(int16_t seriesKind) {
    const com::Variant n =
        Value("SELECT NDenNumber FROM NDen WHERE NDenDkbn = " + std::to_string(seriesKind));
    return n.IsEmpty() ? -1 : n.i4();
  }
  static void SetSeries(int16_t seriesKind, int32_t number) {
    Insert("NDen", {{"NDenDkbn", I2(seriesKind)},
                    {"NDenYearMonth", I4(0)},
                    {"NDenNumber", I4(number)},
                    {"NDenReserve", I4(0)}});
  }

  // The key columns of a new header the key check reads.
  static ado::RecordsetPtr KeyHeader(int16_t kind, int16_t slipClass, int32_t number, int32_t party,
                                     int32_t date) {
    ado::RecordsetPtr header = ado::MakeRecordset({{"NDfhDkbn", ado::adSmallInt},
                                                   {"NDfhDenku", ado::adSmallInt},
                                                   {"NDfhKamoku", ado::adSmallInt},
                                                   {"NDfhDenno", ado::adInteger},
                                                   {"NDfhLink1OldID", ado::adInteger},
                                                   {"NDfhYmd1", ado::adInteger}});
    header->AddNew();
    header->SetValue("NDfhDkbn", I2(kind));
    header->SetValue("NDfhDenku", I2(slipClass));
    header->SetValue("NDfhKamoku", I2(0));
    header->SetValue("NDfhDenno", I4(number));
    header->SetValue("NDfhLink1OldID", I4(party));
    header->SetValue("NDfhYmd1", I4(date));
    header->Update();
    return header;
  }

  int32_t Next(int16_t kind, int16_t slipClass, int16_t update) {
    int32_t number = -1;
    EXPECT_EQ(regist_->GetNDenno(kind, slipClass, update, &number), com::S_OK);
    return number;
  }
  int32_t Unused(int32_t from, int16_t kind, int16_t slipClass, int16_t update) {
    int32_t number = -1;
    EXPECT_EQ(regist_->GetNextUnusedDenno(from, kind, slipClass, update, &number), com::S_OK);
    return number;
  }

  com::ComPtr<INUVONDfRegist> regist_;
};

TEST_F(SlipNumbering, EachKindAndClassTakesFromItsSeries) {
  struct Row {
    int16_t kind;
    int16_t slipClass;
    int16_t series;
  };
  const Row rows[] = {{50, 0, 50}, {50, 5, 56}, {50, 6, 55}, {50, 7, 50}, {10, 6, 16},
                      {10, 0, 10}, {30, 5, 30}, {60, 6, 60}, {16, 0, 16}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.kind) + "/" + std::to_string(row.slipClass));
    EXPECT_EQ(GetNumberingKind(row.kind, row.slipClass), row.series);
    const int32_t before = Series(row.series);
    EXPECT_EQ(Next(row.kind, row.slipClass, -1), before < 0 ? 1 : before + 1);
    EXPECT_EQ(Series(row.series), before < 0 ? 1 : before + 1);
  }
  EXPECT_EQ(Count("NDen"), 7);  // 50, 56, 55, 16, 10, 30 and 60, each created on first use
}

TEST_F(SlipNumbering, SeriesAdvancesWrapsAndIsCreatedOnFirstUse) {
  struct Row {
    const char* name;
    bool hasRow;
    int32_t stored;
    int16_t update;
    int32_t next;
    int32_t storedAfter;  // -1: no series row
  };
  const Row rows[] = {
      {"missing row, peek", false, 0, 0, 1, -1},
      {"missing row, take", false, 0, -1, 1, 1},
      {"ordinary", true, 41, -1, 42, 42},
      {"peek leaves it", true, 41, 0, 42, 41},
      {"last number wraps", true, 99'999'999, -1, 1, 1},
      {"beyond the range wraps", true, 123'456'789, -1, 1, 1},
      {"below the range starts afresh", true, -1, -1, 1, 1},
      {"far below it too", true, -10, -1, 1, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    session().Execute("DELETE FROM NDen");
    if (row.hasRow)
      SetSeries(50, row.stored);
    EXPECT_EQ(Next(50, 0, row.update), row.next);
    EXPECT_EQ(Series(50), row.storedAfter);
  }
}

TEST_F(SlipNumbering, ManualNumberMovesTheSeriesOnlyForwardAndOnlyWithinTheRange) {
  struct Row {
    const char* name;
    bool hasRow;
    int32_t stored;
    int32_t given;
    com::HRESULT hr;
    int32_t storedAfter;  // -1: no series row
  };
  const Row rows[] = {
      {"creates the series", false, 0, 123, com::S_OK, 123},
      {"moves it forward", true, 41, 123, com::S_OK, 123},
      {"up to the last number", true, 41, 99'999'999, com::S_OK, 99'999'999},
      {"a number already out leaves it", true, 123, 7, com::S_OK, 123},
      {"the stored number leaves it", true, 123, 123, com::S_OK, 123},
      {"over a number below the range", true, -1, 5, com::S_OK, 5},
      {"-1 is refused", true, 41, -1, NDFREG_E_GET_DENNO, 41},
      {"0 is refused", true, 41, 0, NDFREG_E_GET_DENNO, 41},
      {"-10 is refused", false, 0, -10, NDFREG_E_GET_DENNO, -1},
      {"above the range is refused", true, 41, 100'000'000, NDFREG_E_GET_DENNO, 41},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    session().Execute("DELETE FROM NDen");
    if (row.hasRow)
      SetSeries(56, row.stored);
    EXPECT_EQ(regist_->UpdateNDenno(50, 5, row.given), row.hr);
    const auto info = com::GetErrorInfo();
    if (com::FAILED(row.hr)) {
      ASSERT_TRUE(info.has_value());
      EXPECT_EQ(info->description, "伝票番号は1から99999999までの範囲で指定してください。");
    }
    EXPECT_EQ(Series(56), row.storedAfter);
  }
  session().Execute("DELETE FROM NDen");
  ASSERT_EQ(regist_->UpdateNDenno(56, 0, 7), com::S_OK);  // a series kind maps to itself
  EXPECT_EQ(Next(50, 5, -1), 8);
  EXPECT_EQ(Count("NDen"), 1);
}

TEST_F(SlipNumbering, SettingTheSeriesByHandNeverHandsANumberOutTwice) {
  // A day at the counter: numbers taken for new slips, most saved at once and two held by
  // screens still open; a clerk types the number of an old slip; a screen asks for the next
  // unused number from 1 (which, among saved slips, is one of the two still open).
  std::set<int32_t> handedOut;
  std::vector<int32_t> repeats;
  const auto take = [&](bool save) {
    const int32_t number = Next(50, 0, -1);
    if (!handedOut.insert(number).second)
      repeats.push_back(number);
    if (save)
      InsertHeader(1000 + number, 50, {{"NDfhDenno", I4(number)}});
  };
  for (int i = 0; i < 3; ++i)
    take(true);
  take(false);
  take(false);
  EXPECT_EQ(regist_->UpdateNDenno(50, 0, 2), com::S_OK);
  take(true);
  EXPECT_EQ(Unused(1, 50, 0, -1), 4);
  for (int i = 0; i < 3; ++i)
    take(true);
  EXPECT_EQ(regist_->UpdateNDenno(50, 0, 12), com::S_OK);
  take(true);

  EXPECT_EQ(repeats, std::vector<int32_t>{});
  EXPECT_EQ(handedOut, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 13}));
  EXPECT_EQ(Series(50), 13);
}

TEST_F(SlipNumbering, NextUnusedNumberSkipsStoredSlipsAndRestartsOnceAfterTheLast) {
  for (const int32_t number : {5, 6, 8, 99'999'999})
    InsertHeader(number, 50, {{"NDfhDenku", I2(5)}});
  InsertHeader(1, 50, {{"NDfhDenku", I2(0)}});  // another class does not count

  EXPECT_EQ(Unused(5, 50, 5, 0), 7);
  EXPECT_EQ(Series(56), -1);  // without the flag nothing is stored
  EXPECT_EQ(Unused(1, 50, 5, 0), 1);
  EXPECT_EQ(Unused(5, 50, 5, -1), 7);
  EXPECT_EQ(Series(56), 7);
  // Past the last: from 1 again; the series, at 7, is not set back to it.
  EXPECT_EQ(Unused(99'999'999, 50, 5, -1), 1);
  EXPECT_EQ(Series(56), 7);
}

// A number search that answers what the test says, for the answers a real table cannot give
// without a hundred million slips.
class ScriptedSearch : public com::Object<ScriptedSearch, components::ISlipNumberSearch> {
 public:
  explicit ScriptedSearch(std::vector<int32_t> answers) : answers_(std::move(answers)) {}
  HRESULT FindUnusedNumber(const std::string&, int32_t start, int16_t kind, int16_t slipClass,
                           int32_t, int32_t, int32_t, ado::RecordsetPtr& rows) override {
    starts.push_back(start);
    rows = ado::MakeRecordset({{"NDfhDenno", ado::adInteger},
                               {"NDfhDkbn", ado::adSmallInt},
                               {"NDfhDenku", ado::adSmallInt}});
    const int32_t answer = answers_.at(starts.size() - 1);
    if (answer > 0) {
      rows->AddNew();
      rows->SetValue("NDfhDenno", com::Variant(answer));
      rows->SetValue("NDfhDkbn", com::Variant(kind));
      rows->SetValue("NDfhDenku", com::Variant(slipClass));
      rows->Update();
      rows->MoveFirst();
    }
    return com::S_OK;
  }
  std::vector<int32_t> starts;

 private:
  std::vector<int32_t> answers_;  // 0: no row
};

TEST_F(SlipNumbering, NextUnusedNumberWithoutAnyFreeNumberIsRefused) {
  struct Row {
    const char* name;
    std::vector<int32_t> answers;
    HRESULT hr;
    int32_t number;
    std::vector<int32_t> starts;
  };
  const Row rows[] = {
      {"no answer at all", {0}, com::S_OK, 0, {40}},
      {"full after the restart", {100'000'000, 100'000'000}, NDFREG_E_GET_DENNO, -1, {40, 1}},
      {"nothing after the restart", {100'000'000, 0}, NDFREG_E_GET_DENNO, -1, {40, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto search = com::MakeObject<ScriptedSearch>(row.answers);
    com::ClassOverride scripted(
        components::kClsidSalesSlipTableComponent,
        [&](const com::IID& iid, void** out) { return search->QueryInterface(iid, out); });
    int32_t number = -1;
    EXPECT_EQ(regist_->GetNextUnusedDenno(40, 50, 5, -1, &number), row.hr);
    EXPECT_EQ(number, row.number);
    EXPECT_EQ(search->starts, row.starts);
    const auto info = com::GetErrorInfo();
    if (com::FAILED(row.hr)) {
      ASSERT_TRUE(info.has_value());
      EXPECT_EQ(info->description, "伝票番号自動付番に失敗しました。");
    }
    EXPECT_EQ(Series(56), -1);
  }
}

TEST_F(SlipNumbering, KeyCheckRefusesANumberALiveSlipOfTheSameKeyHolds) {
  const Column party{"NDfhLink1OldID", I4(7)};
  const Column account{"NDfhKamoku", I2(0)};
  InsertHeader(1, 50, {{"NDfhDenku", I2(0)}, {"NDfhDenno", I4(10)}, party, account});
  InsertHeader(2, 50, {{"NDfhDenku", I2(5)}, {"NDfhDenno", I4(20)}, party, account});
  InsertHeader(
      3, 50,
      {{"NDfhDenku", I2(6)}, {"NDfhDenno", I4(30)}, {"NDfhConditionClass", I2(0)}, party, account});
  InsertHeader(4, 10, {{"NDfhDenku", I2(6)}, {"NDfhDenno", I4(40)}, party, account});
  InsertHeader(5, 30, {{"NDfhDenku", I2(5)}, {"NDfhDenno", I4(50)}, party, account});
  InsertHeader(
      6, 50,
      {{"NDfhDenku", I2(0)}, {"NDfhDenno", I4(60)}, {"NDfhConditionClass", I2(9)}, party, account});
  struct Row {
    int16_t kind;
    int16_t slipClass;
    int32_t number;
    int32_t party;
    int32_t date;
    bool refused;
  };
  const Row rows[] = {
      {50, 0, 10, 7, 20240510, true},                                    // the same party and day
      {50, 0, 10, 8, 20240510, false}, {50, 0, 10, 7, 20240511, false},  // another party, day
      {50, 5, 20, 8, 20240601, true},                                    // a series of its own
      {50, 6, 20, 7, 20240510, false},                                   // another class
      {50, 6, 30, 8, 20240601, true},                                    // unreflected, but live
      {10, 6, 40, 8, 20240601, true},  {10, 0, 40, 7, 20240510, false},
      {30, 5, 50, 7, 20240510, true},  {30, 0, 50, 8, 20240510, false},  // goods issue
      {50, 0, 60, 7, 20240510, false},                                   // a replaced version
      {50, 7, 10, 7, 20240510, false},  // a tax adjustment carries the adjusted slip's number
      {50, 5, 21, 7, 20240510, false},
  };
  auto services = Services();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.kind) + "/" + std::to_string(row.slipClass) + "/" +
                 std::to_string(row.number) + "/" + std::to_string(row.party) + "/" +
                 std::to_string(row.date));
    const ado::RecordsetPtr header =
        KeyHeader(row.kind, row.slipClass, row.number, row.party, row.date);
    try {
      EXPECT_EQ(services->CheckDuplicateKey(*header), com::S_OK);
      EXPECT_FALSE(row.refused);
    } catch (const framework::StepFailure& failure) {
      EXPECT_TRUE(row.refused);
      EXPECT_EQ(failure.hr(), NDFREG_E_REPETITION_KEY);
    }
  }
}

// The key check runs inside every save of a typed number: it finds the number through an index
// that leads with it, never through the party's and date's, which hands over the day whole.
TEST_F(SlipNumbering, KeyCheckLooksTheNumberUpByItsIndex) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "SQLite's plans; the number check bench measures both backends";
  auto services = Services();
  nuvo_test::QueryRecorder recorder;
  for (const auto& [kind, slipClass] : {std::pair<int16_t, int16_t>{50, 0},
                                        {50, 5},
                                        {50, 6},
                                        {10, 0},
                                        {10, 6},
                                        {20, 0},
                                        {30, 0},
                                        {60, 0}}) {
    SCOPED_TRACE(std::to_string(kind) + "/" + std::to_string(slipClass));
    recorder.Clear();
    EXPECT_EQ(services->CheckDuplicateKey(*KeyHeader(kind, slipClass, 10, 7, 20240510)), com::S_OK);
    const auto lookups = nuvo_test::PlansOfLookupsBy(session(), recorder.Statements(), "NDfhDenno");
    EXPECT_EQ(lookups.size(), 1u);
    for (const nuvo_test::PlannedQuery& lookup : lookups)
      EXPECT_NE(lookup.plan.find("NDfhDenno=?"), std::string::npos) << lookup.sql << "\n"
                                                                    << lookup.plan;
  }
}

TEST_F(SlipNumbering, NeverRepeatsUnderEightThreads) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 125;
  std::vector<std::vector<int32_t>> taken(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&taken, t] {
      com::ComPtr<INUVONDfRegist> regist;
      if (com::CreateInstance("NUVOSVR.NUVONDfRegist.1", regist) != com::S_OK)
        return;
      for (int i = 0; i < kPerThread; ++i) {
        int32_t number = 0;
        if (regist->GetNDenno(50, 0, -1, &number) == com::S_OK)
          taken[t].push_back(number);
      }
      database::Database::CloseThreadSession();
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  std::set<int32_t> numbers;
  for (const auto& list : taken) {
    EXPECT_EQ(list.size(), static_cast<size_t>(kPerThread));
    numbers.insert(list.begin(), list.end());
  }
  EXPECT_EQ(numbers.size(), static_cast<size_t>(kThreads * kPerThread));
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), kThreads * kPerThread);
  EXPECT_EQ(Series(50), kThreads * kPerThread);
}

TEST_F(SlipNumbering, TwoProcessesTakingNumbersAtOnceTakeTurnsAndNeverShareOne) {
  // Both processes are ready before either takes a number (the start barrier), so they contend
  // for the whole run; a waiting writer is woken when the other commits, so neither waits out
  // the other's whole run.
  constexpr int kEach = 300;
  std::vector<std::unique_ptr<nuvo_test::ChildProcess>> children;
  for (int i = 0; i < 2; ++i) {
    children.push_back(std::make_unique<nuvo_test::ChildProcess>(
        NUVO_TEST_CHILD_PATH,
        std::vector<std::string>{"take-numbers", "tanaka", std::to_string(kEach)}));
  }
  for (auto& child : children)
    ASSERT_EQ(child->ReadLine(), "ready");
  for (auto& child : children)
    child->WriteLine("go");

  std::map<int32_t, int> takenBy;  // number -> process
  for (int i = 0; i < 2; ++i) {
    for (std::string line = children[i]->ReadLine(); line != "done";
         line = children[i]->ReadLine()) {
      ASSERT_FALSE(line.empty() || line.rfind("failed", 0) == 0) << "process " << i << ": " << line;
      EXPECT_TRUE(takenBy.emplace(std::stoi(line), i).second) << "number " << line << " twice";
    }
    EXPECT_EQ(children[i]->Finish(), 0);
  }
  EXPECT_EQ(takenBy.size(), static_cast<size_t>(2 * kEach));
  EXPECT_EQ(takenBy.begin()->first, 1);
  EXPECT_EQ(takenBy.rbegin()->first, 2 * kEach);
  EXPECT_EQ(Series(56), 2 * kEach);
  // In number order, how often the taker changes: once if one process waited out the other's
  // whole run. How often beyond that is the scheduler's: on a loaded machine one process may
  // run alone for a while, so a few changes show that neither waited for the other to finish.
  int turns = 0;
  for (auto it = std::next(takenBy.begin()); it != takenBy.end(); ++it)
    turns += it->second != std::prev(it)->second ? 1 : 0;
  EXPECT_GE(turns, 4) << "the two processes did not take turns";
}

}  // namespace
