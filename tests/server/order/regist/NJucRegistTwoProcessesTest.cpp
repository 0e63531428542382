// Two processes registering whole order-received slips over one site at once: each slip is
// numbered and written in one go, so no number is shared and no slip is left without its lines.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "OrderMasters.h"
#include "platform/com/Currency.h"
#include "support/ChildProcess.h"

namespace {

class OrderSlipsTwoProcesses : public njuc_test::OrderMastersTest {};

TEST_F(OrderSlipsTwoProcesses, TwoProcessesInsertingSlipsAtOnceNumberEachOnceAndWriteItWhole) {
  // Both processes are ready before either registers a slip (the start barrier), so they contend
  // for the whole run. Each child's slip i has 1 + i % 3 lines of amount 100 * (i + line).
  constexpr int kEach = 20;
  const std::vector<std::string> tags = {"a", "b"};
  std::vector<std::unique_ptr<nuvo_test::ChildProcess>> children;
  for (const std::string& tag : tags) {
    children.push_back(std::make_unique<nuvo_test::ChildProcess>(
        NUVO_TEST_CHILD_PATH,
        std::vector<std::string>{"insert-order-slips", "tanaka", std::to_string(kEach), tag}));
  }
  for (auto& child : children)
    ASSERT_EQ(child->ReadLine(), "ready");
  for (auto& child : children)
    child->WriteLine("go");

  std::map<int32_t, std::string> slips;  // NJuchID -> the summary its process gave it
  for (size_t p = 0; p < children.size(); ++p) {
    int index = 0;
    for (std::string line = children[p]->ReadLine(); line != "done";
         line = children[p]->ReadLine()) {
      ASSERT_FALSE(line.empty() || line.rfind("failed", 0) == 0) << "process " << p << ": " << line;
      EXPECT_TRUE(slips.emplace(std::stoi(line), tags[p] + "-" + std::to_string(index++)).second)
          << "slip id " << line << " twice";
    }
    EXPECT_EQ(children[p]->Finish(), 0);
  }
  ASSERT_EQ(slips.size(), static_cast<size_t>(2 * kEach));

  std::set<int32_t> numbers;
  int expectedLines = 0;
  for (const auto& [id, summary] : slips) {
    SCOPED_TRACE(summary);
    const int index = std::stoi(summary.substr(summary.find('-') + 1));
    const int lineCount = 1 + index % 3;
    int64_t total = 0;
    for (int line = 1; line <= lineCount; ++line)
      total += 100 * (index + line);
    expectedLines += lineCount;

    const std::string head = " FROM NJuch WHERE NJuchID = " + std::to_string(id);
    EXPECT_EQ(Value("SELECT NJuchTekmei" + head).ToText(), summary);
    EXPECT_EQ(Value("SELECT NJuchDkbn" + head).ToI4(), 80);
    EXPECT_EQ(Value("SELECT NJuchKingaku1" + head).ToCy(), com::Currency::Int(total));
    numbers.insert(Value("SELECT NJuchDenno" + head).ToI4());

    const std::string lines = " FROM NJucd WHERE NJucdNHedID = " + std::to_string(id);
    EXPECT_EQ(Value("SELECT COUNT(*)" + lines).ToI4(), lineCount);
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT NJucdEda)" + lines).ToI4(), lineCount);
    // The header's amount is the sum of its stored lines' (compared as stored: a sum of money
    // reads back as a plain number).
    EXPECT_EQ(Value("SELECT COUNT(*)" + head + " AND NJuchKingaku1 = (SELECT SUM(NJucdKingaku)" +
                    lines + ")")
                  .ToI4(),
              1);
  }
  // Every number once, none skipped, the series where the last slip left it; nothing stored
  // beyond the slips the processes reported.
  EXPECT_EQ(numbers.size(), slips.size());
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 2 * kEach);
  EXPECT_EQ(Value("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 80").ToI4(), 2 * kEach);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJuch").ToI4(), 2 * kEach);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJucd").ToI4(), expectedLines);
}

}  // namespace
