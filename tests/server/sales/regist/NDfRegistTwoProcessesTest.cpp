// Two processes registering whole purchase slips over one site at once: each slip is numbered,
// written with its lines and its effects in one go, so no number is shared, no slip is left
// without its lines, and the stock and the monthly totals count every slip once.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../read/NDfReadFixture.h"
#include "platform/com/Currency.h"
#include "platform/win/Registry.h"
#include "support/ChildProcess.h"

namespace {

using namespace ndfread_test;

class SlipsTwoProcesses : public NDfReadTest {
 protected:
  void SetUp() override {
    NDfReadTest::SetUp();
    ASSERT_EQ(com::RegisterModule(NUVO_NMON_MODULE_PATH), com::S_OK);
    Execute(
        "UPDATE CompLast SET CompLastSiwakeCloseDate = 0, CompLastDenCloseDateShiire = 0, "
        "CompLastStartDate = 20240101, CompLastDenApproveModeShiire = 0");
    // The program lock of the purchase screen is held by one process at a time: the other asks
    // again (on its clock, at once) until it gets it.
    win::Registry::SetDword(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER",
                            "PlockRetryNum", 100000000);
  }
};

TEST_F(SlipsTwoProcesses, TwoProcessesInsertingSlipsAtOnceStoreEachOnceAndLoseNoTotals) {
  constexpr int kEach = 15;
  const std::vector<std::string> tags = {"a", "b"};
  std::vector<std::unique_ptr<nuvo_test::ChildProcess>> children;
  for (const std::string& tag : tags) {
    children.push_back(std::make_unique<nuvo_test::ChildProcess>(
        NUVO_TEST_CHILD_PATH,
        std::vector<std::string>{"insert-purchase-slips", "admin", std::to_string(kEach), tag}));
  }
  for (auto& child : children)
    ASSERT_EQ(child->ReadLine(), "ready");
  for (auto& child : children)
    child->WriteLine("go");

  std::map<int32_t, std::string> slips;  // NDfhID -> the summary its process gave it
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
  int64_t quantity = 0;
  int expectedLines = 0;
  for (const auto& [id, summary] : slips) {
    SCOPED_TRACE(summary);
    const int index = std::stoi(summary.substr(summary.find('-') + 1));
    const int lineCount = 1 + index % 3;
    int64_t total = 0;
    for (int line = 1; line <= lineCount; ++line) {
      quantity += index + line;
      total += 100 * (index + line);
    }
    expectedLines += lineCount;
    const std::string head = " FROM NDfh WHERE NDfhID = " + std::to_string(id);
    EXPECT_EQ(Value("SELECT NDfhTekmei" + head).ToText(), summary);
    EXPECT_EQ(Value("SELECT NDfhConditionClass" + head).ToI4(), 1);
    EXPECT_EQ(Value("SELECT NDfhKingaku1" + head).ToCy(), com::Currency::Int(total));
    numbers.insert(Value("SELECT NDfhDenno" + head).ToI4());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM NDf WHERE NDfNHedID = " + std::to_string(id)).ToI4(),
              lineCount);
  }
  // Every number once, none skipped; nothing stored beyond the slips the processes reported.
  EXPECT_EQ(numbers.size(), slips.size());
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 2 * kEach);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDfh").ToI4(), 2 * kEach);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDf").ToI4(), expectedLines);
  // Every slip's goods in the stock and its amount in the company's monthly purchase total.
  EXPECT_EQ(Value("SELECT NZmsZai FROM NZms WHERE NZmsNSmsmOldID = " +
                  std::to_string(sample::kProductTea) +
                  " AND NZmsNEmsSoOldID = " + std::to_string(sample::kWarehouseMain))
                .ToCy(),
            com::Currency::Int(quantity));
  EXPECT_EQ(Value("SELECT SUM(NDfhKingaku1) FROM NDfh").ToCy(),
            Value("SELECT SUM(NMonXurig) FROM NMon WHERE NMonDkbn = 0").ToCy());
}

}  // namespace
