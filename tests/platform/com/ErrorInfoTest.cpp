/*
 * Checks an error record that has one slot per thread: setting replaces what was there, peeking
 * leaves it in place, and getting hands it out and empties the slot.
 */
#include "platform/com/ErrorInfo.h"

#include <gtest/gtest.h>

#include <barrier>
#include <thread>

namespace com {
namespace {

constexpr GUID kSource = MakeGuid("{29A4F358-A02A-4DDA-AE02-CFF65753394E}");

TEST(ErrorInfo, GetTakesTheRecordAndClearsIt) {
  SetErrorInfo(ErrorInfo{kSource, "NUVOSVR.Test", "failed"});
  // ASSERT, since the next line dereferences the record.
  ASSERT_TRUE(PeekErrorInfo());
  EXPECT_EQ(PeekErrorInfo()->description, "failed");

  const auto taken = GetErrorInfo();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->guid, kSource);
  EXPECT_EQ(taken->source, "NUVOSVR.Test");
  EXPECT_EQ(taken->description, "failed");
  EXPECT_FALSE(PeekErrorInfo());
  EXPECT_FALSE(GetErrorInfo());

  SetErrorInfo(ErrorInfo{kSource, "a", "first"});
  SetErrorInfo(ErrorInfo{kSource, "b", "second"});
  EXPECT_EQ(GetErrorInfo()->description, "second");

  SetErrorInfo(ErrorInfo{kSource, "a", "first"});
  SetErrorInfo(std::nullopt);
  EXPECT_FALSE(GetErrorInfo());
}

TEST(ErrorInfo, EachThreadSeesOnlyItsOwnRecord) {
  // Both threads set their record before either reads, so a shared record would show.
  std::barrier bothSet(2);
  std::optional<ErrorInfo> seen[2];
  const auto work = [&](int n) {
    SetErrorInfo(ErrorInfo{kSource, "thread", n == 0 ? "zero" : "one"});
    bothSet.arrive_and_wait();
    seen[n] = GetErrorInfo();
  };
  // Clears what an earlier test may have left on this thread, or the last check could fail for no
  // reason here.
  SetErrorInfo(std::nullopt);
  std::thread first(work, 0), second(work, 1);
  // The joins put both writes to seen before the reads below; each thread fills its own element,
  // so no lock is needed.
  first.join();
  second.join();

  ASSERT_TRUE(seen[0] && seen[1]);
  EXPECT_EQ(seen[0]->description, "zero");
  EXPECT_EQ(seen[1]->description, "one");
  EXPECT_FALSE(PeekErrorInfo()) << "the main thread's record stays untouched";
}

}  // namespace
}  // namespace com
