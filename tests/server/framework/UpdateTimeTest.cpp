#include <gtest/gtest.h>

#include <cstdint>

#include "platform/com/Variant.h"
#include "server/framework/UpdateTime.h"

namespace {

using com::Variant;

// 2024/04/01 12:00:00, and one second in OLE days.
constexpr double kNoon = 45383.5;
constexpr double kSecond = 1.0 / 86400.0;

TEST(UpdateTime, OnlyDatesAndDoublesAreUpdateTimes) {
  EXPECT_TRUE(framework::IsUpdateTime(Variant::Date(kNoon)));
  EXPECT_TRUE(framework::IsUpdateTime(Variant(kNoon)));
  EXPECT_FALSE(framework::IsUpdateTime(Variant()));
  EXPECT_FALSE(framework::IsUpdateTime(Variant::Null()));
  EXPECT_FALSE(framework::IsUpdateTime(Variant(int32_t{45383})));
  EXPECT_FALSE(framework::IsUpdateTime(Variant("2024/04/01 12:00:00")));
}

TEST(UpdateTime, ADateAndADoubleOfOneMomentAgreeToTheSecond) {
  const int64_t noon = framework::UpdateTimeSeconds(Variant::Date(kNoon));
  EXPECT_EQ(noon, framework::UpdateTimeSeconds(Variant(kNoon)));
  // What a client's copy loses below the second does not make it another slip state.
  EXPECT_EQ(noon, framework::UpdateTimeSeconds(Variant(kNoon + 0.4 * kSecond)));
  EXPECT_EQ(noon + 1, framework::UpdateTimeSeconds(Variant::Date(kNoon + 0.6 * kSecond)));
  EXPECT_EQ(0, framework::UpdateTimeSeconds(Variant(0.0)));
}

}  // namespace
