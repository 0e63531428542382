// Shipment slip numbers: the series of a kind through the front's GetNDenno and UpdateNDenno (its
// wrap, a number set by hand moving it only forward and only within 1 .. 99,999,999), the number
// a built header takes or keeps, and that threads and processes taking numbers at once never
// share one.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "RegistFixture.h"
#include "server/shipment/regist/NSykRegistHeaderRecord.h"
#include "support/ChildProcess.h"

namespace {

using com::HRESULT;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Text;
using namespace nuvnsykregist;

// Tests one number series through its public front, through the building of a header and under
// contention. Series and SetSeries go straight to the NDen table, so a case can fix the stored
// number beforehand and see what the call under test left behind. The table-driven tests clear
// NDen before each case, because the stored number carries over from call to call. The two
// contention tests start without a series row and expect the numbers taken to be exactly 1 up to
// the count of takes.
class ShipmentNumbering : public nsyk_test::RegistTest {
 protected:
  // The stored number of a kind's series, or -1 when it has no row.
  static int32_t Series(int16_t kind) {
    // No row comes back as an empty variant. Since -1 stands for that, a case must not store -1 as
    // a real number; the one below the range uses -5.
    const com::Variant n =
        Value("SELECT NDenNumber FROM NDen WHERE NDenDkbn = " + std::to_string(kind));
    return n.IsEmpty() ? -1 : n.i4();
  }
  static void SetSeries(int16_t kind, int32_t number) {
    // Clears the series of every kind, not just this one, so the inserted row is the only one in
    // the table.
    Execute("DELETE FROM NDen");
    Insert("NDen", {{"NDenDkbn", I2(kind)},
                    {"NDenYearMonth", I4(0)},
                    {"NDenNumber", I4(number)},
                    {"NDenReserve", I4(0)}});
  }
};

TEST_F(ShipmentNumbering, TheFrontHandsOutTheNextNumberAndWrapsAfterTheLast) {
  struct Row {
    const char* name;
    int32_t stored;  // -1: no series row
    int16_t update;
    int32_t next;
    int32_t storedAfter;
  };
  // An update of 0 only looks and -1 takes. The answer is the stored number plus one, so 41 gives
  // 42, unless the stored number is the last one or lies outside the range, when it is 1: -5 gives
  // 1 and not -4. Looking when there is no row answers 1 and does not create the row.
  const Row rows[] = {
      {"no row yet, peek", -1, 0, 1, -1},
      {"no row yet, take", -1, -1, 1, 1},
      {"ordinary", 41, -1, 42, 42},
      {"peek leaves it", 41, 0, 42, 41},
      {"the last number wraps", 99'999'999, -1, 1, 1},
      {"a stored number beyond the range starts afresh", 123'456'789, -1, 1, 1},
      {"so does one below it", -5, -1, 1, 1},
  };
  const auto front = Wrap();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Execute("DELETE FROM NDen");
    if (row.stored != -1)
      SetSeries(25, row.stored);
    // Set to a value that is never handed out, so a call that reports success without writing the
    // number is caught.
    int32_t number = -1;
    EXPECT_EQ(front->GetNDenno(25, row.update, &number), com::S_OK);
    EXPECT_EQ(number, row.next);
    EXPECT_EQ(Series(25), row.storedAfter);
  }
  EXPECT_EQ(front->GetNDenno(25, -1, nullptr), com::E_POINTER);
}

TEST_F(ShipmentNumbering, ANumberSetByHandMovesTheSeriesOnlyForwardAndOnlyWithinTheRange) {
  struct Row {
    const char* name;
    int32_t stored;  // -1: no series row
    int32_t given;
    HRESULT hr;
    int32_t storedAfter;
  };
  // Within the range the series ends at the larger of the two numbers: 41 and 123 give 123, and
  // 123 and 7 also give 123. The smaller number is not an error, so the caller gets S_OK although
  // nothing moved. Outside the range the call fails and the series keeps its number.
  const Row rows[] = {
      {"creates the series", -1, 123, com::S_OK, 123},
      {"moves it forward", 41, 123, com::S_OK, 123},
      {"up to the last number", 41, 99'999'999, com::S_OK, 99'999'999},
      {"a number already out leaves it", 123, 7, com::S_OK, 123},
      {"the stored number leaves it", 123, 123, com::S_OK, 123},
      {"0 is refused", 41, 0, NSYKREG_E_GET_DENNO, 41},
      {"a negative number is refused", 41, -1, NSYKREG_E_GET_DENNO, 41},
      {"above the range is refused", 41, 100'000'000, NSYKREG_E_GET_DENNO, 41},
  };
  const auto front = Wrap();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Execute("DELETE FROM NDen");
    if (row.stored != -1)
      SetSeries(25, row.stored);
    EXPECT_EQ(front->UpdateNDenno(25, row.given), row.hr);
    if (com::FAILED(row.hr)) {
      // The message says that the slip number must be given within 1 to 99999999.
      EXPECT_EQ(LastError(), "伝票番号は1から99999999までの範囲で指定してください。");
    }
    // Also checked after a refusal, which must leave the stored number untouched.
    EXPECT_EQ(Series(25), row.storedAfter);
  }
}

TEST_F(ShipmentNumbering, ABuiltHeaderTakesANumberOrKeepsTheClientsOwn) {
  struct Row {
    const char* name;
    int32_t stored;  // -1: no series row
    int32_t given;
    bool journal;  // vbUpdateJournalNum
    bool update;   // built from a stored slip
    HRESULT hr;
    int32_t number;
    int32_t storedAfter;
  };
  // A given 0 means the client has no number, and then one is taken from the series whatever the
  // journal flag says. With a number of its own, the flag decides whether the series follows: 500
  // against 41 leaves 41 without it and gives 500 with it, while 800 stays 800. The range is
  // tested even when the series would not be touched, as the last row shows.
  const Row rows[] = {
      {"no number takes the next", 41, 0, false, false, com::S_OK, 42, 42},
      {"the first of a kind", -1, 0, true, false, com::S_OK, 1, 1},
      {"after the last comes 1", 99'999'999, 0, false, false, com::S_OK, 1, 1},
      {"an update without a number takes one", 41, 0, false, true, com::S_OK, 42, 42},
      {"its own number, kept; the series stays", 41, 500, false, false, com::S_OK, 500, 41},
      {"its own number moves the series", 41, 500, true, false, com::S_OK, 500, 500},
      {"but never back", 800, 500, true, false, com::S_OK, 500, 800},
      {"beyond the range is refused", 41, 100'000'000, false, false, NSYKREG_E_GET_DENNO, 0, 41},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Execute("DELETE FROM NDen");
    if (row.stored != -1)
      SetSeries(25, row.stored);
    const ado::RecordsetPtr client = ClientHeader({{"NSykhDenno", I4(row.given)}});
    // Passed to BuildHeaderRecord only in the update case; a null pointer there means a new slip.
    ado::RecordsetPtr stored = ClientHeader({{"NSykhID", I4(7)}});
    ado::RecordsetPtr built;
    const HRESULT hr = Run([&](const ShipmentCall& call) {
      built = regist::BuildHeaderRecord(call, {25, row.journal, "J9460", 0}, *client,
                                        row.update ? stored.get() : nullptr);
    });
    EXPECT_EQ(hr, row.hr);
    // After a failure `built` was never assigned and is still null, so the number may be read only
    // on success.
    if (com::SUCCEEDED(hr)) {
      EXPECT_EQ(built->GetValue("NSykhDenno").i4(), row.number);
    } else {
      EXPECT_EQ(LastError(), "伝票番号は1から99999999までの範囲で指定してください。");
    }
    EXPECT_EQ(Series(25), row.storedAfter);
  }
}

// Eight threads take 60 numbers each, 480 in all.
TEST_F(ShipmentNumbering, NeverRepeatsUnderEightThreads) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 60;
  // Sized before the threads start, and each thread appends only to its own list, so no lock is
  // needed.
  std::vector<std::vector<int32_t>> taken(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&taken, t] {
      com::ComPtr<INUVONSykRegistWrap> front;
      // A thread that gets no front returns with an empty list, which the size check after the
      // join reports. A failed take below shows up the same way, as a list that is too short.
      if (com::CreateInstance(kProgIdNUVONSykRegistWrap, front) != com::S_OK)
        return;
      for (int i = 0; i < kPerThread; ++i) {
        int32_t number = 0;
        if (front->GetNDenno(25, -1, &number) == com::S_OK)
          taken[t].push_back(number);
      }
      // The database session belongs to the thread that used it, so it has to be closed here and
      // not after the join.
      database::Database::CloseThreadSession();
    });
  }
  // The lists may be read only once every thread has finished writing to them.
  for (std::thread& thread : threads)
    thread.join();
  std::set<int32_t> numbers;
  for (const auto& list : taken) {
    EXPECT_EQ(list.size(), static_cast<size_t>(kPerThread));
    numbers.insert(list.begin(), list.end());
  }
  // A set drops duplicates, so 480 entries mean that no number came twice. Together with the
  // lowest being 1 and the highest 480, this also rules out gaps.
  EXPECT_EQ(numbers.size(), static_cast<size_t>(kThreads * kPerThread));
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), kThreads * kPerThread);
  EXPECT_EQ(Series(25), kThreads * kPerThread);
}

TEST_F(ShipmentNumbering, TwoProcessesTakingNumbersAtOnceNeverShareOne) {
  // Both are ready before either takes a number (the start barrier), so they contend throughout.
  constexpr int kEach = 150;
  std::vector<std::unique_ptr<nuvo_test::ChildProcess>> children;
  for (int i = 0; i < 2; ++i) {
    children.push_back(std::make_unique<nuvo_test::ChildProcess>(
        NSYK_TEST_CHILD_PATH,
        std::vector<std::string>{"take-numbers", "tanaka", std::to_string(kEach)}));
  }
  // Both answers are awaited before the first "go" is sent; releasing each child as it became
  // ready would let one run ahead alone.
  for (auto& child : children)
    ASSERT_EQ(child->ReadLine(), "ready");
  for (auto& child : children)
    child->WriteLine("go");

  std::map<int32_t, int> takenBy;  // number -> process
  for (int i = 0; i < 2; ++i) {
    for (std::string line = children[i]->ReadLine(); line != "done";
         line = children[i]->ReadLine()) {
      // Tested before std::stoi, which throws on text without a number. The assertion ends the
      // test at once, so a child that reports a failure cannot keep this loop waiting for "done".
      ASSERT_FALSE(line.empty() || line.rfind("failed", 0) == 0) << "process " << i << ": " << line;
      // emplace does not replace an existing entry, so `second` is false when either process has
      // already reported this number.
      EXPECT_TRUE(takenBy.emplace(std::stoi(line), i).second) << "number " << line << " twice";
    }
    EXPECT_EQ(children[i]->Finish(), 0);
  }
  // 300 different numbers from 1 to 300 leave no gap, so the two processes drew on one series.
  EXPECT_EQ(takenBy.size(), static_cast<size_t>(2 * kEach));
  EXPECT_EQ(takenBy.begin()->first, 1);
  EXPECT_EQ(takenBy.rbegin()->first, 2 * kEach);
  EXPECT_EQ(Series(25), 2 * kEach);
}

}  // namespace
