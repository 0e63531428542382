// The steps a detail cell's commit shares: a refusal puts the old value back after its message
// and holds the return to the cell until it is taken; a value taken counts the line and shows
// the totals.
#include "client/slipkit/CellCommitSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for a screen by writing each callback as text into one list, so a test checks the
// order of the calls as well as their arguments. The callbacks capture this, so a Screen must not
// be copied or moved: the copy's steps would write into the original's list.
struct Screen {
  std::vector<std::string> calls;
  slipkit::CellCommitSteps steps{{
      [this](std::string_view key, int32_t row, const com::Variant& value) {
        calls.push_back("set " + std::string(key) + " " + std::to_string(row) + " " +
                        std::to_string(value.ToI4()));
      },
      [this](int32_t message) { calls.push_back("warn " + std::to_string(message)); },
      [this](std::string_view key, int32_t row) {
        calls.push_back("enter " + std::string(key) + " " + std::to_string(row));
      },
      [this](int32_t row) { calls.push_back("line " + std::to_string(row)); },
      [this] { calls.push_back("totals"); },
  }};
};

TEST(CellCommitStepsTest, ARefusalPutsTheOldValueBackAndTheReturnWaitsUntilTaken) {
  Screen s;
  s.steps.Refuse("SURYO", 3, com::Variant(int32_t{7}), 1800);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"warn 1800", "set SURYO 3 7"}));
  EXPECT_TRUE(s.steps.pending);
  EXPECT_TRUE(s.steps.TakeReturn());
  EXPECT_EQ(s.calls.back(), "enter SURYO 3");
  EXPECT_FALSE(s.steps.pending);
  EXPECT_EQ(s.steps.key, "SURYO") << "the cell stays named";
  EXPECT_FALSE(s.steps.TakeReturn()) << "taken once";

  s.calls.clear();
  // Without a message number the warning is left out, but the old value is still put back.
  s.steps.Refuse("TANKA", 1, com::Variant(int32_t{0}));
  // Mark names a cell to return to without setting a value; it replaces TANKA, so the return goes
  // to URIAGE 2.
  s.steps.Mark("URIAGE", 2);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"set TANKA 1 0"})) << "no message, no value";
  // With true the key is cleared as well, unlike the plain call above.
  EXPECT_TRUE(s.steps.TakeReturn(true));
  EXPECT_EQ(s.calls.back(), "enter URIAGE 2");
  EXPECT_TRUE(s.steps.key.empty()) << "forgotten";
}

TEST(CellCommitStepsTest, AValueTakenCountsTheLineAndShowsTheTotals) {
  Screen s;
  s.steps.LineTaken(4);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"line 4", "totals"}));
  // Has no callbacks at all, so every step must skip the ones that are not set.
  slipkit::CellCommitSteps unbound;
  unbound.Refuse("SCODE", 0, com::Variant(), 1882);
  unbound.LineTaken(0);
  EXPECT_TRUE(unbound.TakeReturn()) << "an unbound screen keeps the state";
}

}  // namespace
