// Every method of every query class over its grid of conditions: each call is refused with error
// information, or answers a text that is a T-SQL statement (sqlglot in its T-SQL dialect and the
// project's own checks, scripts/sql-shape-check.py). One test per class; each prints its calls,
// texts, distinct shapes and refusals by reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "tests/querygen/reports/ShapeGrid/GridRunner.h"
#include "tests/querygen/reports/ShapeGrid/MethodGrid.h"
#include "tests/querygen/reports/ShapeGrid/ShapeJudge.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qgen_grid {
namespace {

// How many faults of one kind a failure lists before it only counts them.
constexpr size_t kListed = 15;

class ShapeGrid : public nuvo_test::SiteFixture, public ::testing::WithParamInterface<ClassGrid> {
 protected:
  ShapeGrid()
      : SiteFixture(nuvo_test::Site{.schema = false, .modules = {qgen_test::kModulePath}}) {}
};

// With NUVO_GRID_DUMP naming a folder, every shape's call, verdict and text go to
// <folder>/<class>.txt, for reading the grid's texts by eye.
void Dump(const ClassGrid& grid, const GridReport& report,
          const std::map<size_t, std::string>& rejected) {
  const char* folder = std::getenv("NUVO_GRID_DUMP");
  if (folder == nullptr)
    return;
  std::ofstream out(std::filesystem::path(folder) / (ClassName(grid) + ".txt"));
  for (size_t i = 0; i < report.shapes.size(); ++i) {
    const auto verdict = rejected.find(i);
    out << "== " << report.shapes[i].call << "\n"
        << (verdict == rejected.end() ? "ok" : verdict->second) << "\n"
        << report.shapes[i].text << "\n";
  }
}

void PrintReport(const ClassGrid& grid, const GridReport& report) {
  int64_t refusals = 0;
  for (const auto& [reason, count] : report.refusals)
    refusals += count;
  std::printf("%s: %lld calls, %lld texts, %zu shapes, %lld refusals\n", grid.progId,
              static_cast<long long>(report.calls), static_cast<long long>(report.texts),
              report.shapes.size(), static_cast<long long>(refusals));
  for (const auto& [reason, count] : report.refusals)
    std::printf("  refused %lld x %s\n", static_cast<long long>(count), reason.c_str());
}

TEST_P(ShapeGrid, EveryCallIsRefusedWithErrorInformationOrAnswersAStatement) {
  const ClassGrid& grid = GetParam();
  com::ComPtr<com::IUnknown> object;
  ASSERT_EQ(com::CreateInstance(grid.progId, grid.iid, object.put_void()), com::S_OK);

  const GridReport report = GridRunner(object.get(), grid).Run();
  PrintReport(grid, report);
  EXPECT_GT(report.texts, 0);
  for (size_t i = 0; i < report.broken.size() && i < kListed; ++i) {
    const GridText& b = report.broken[i];
    ADD_FAILURE() << b.text << ": " << b.call;
  }
  EXPECT_EQ(report.broken.size(), 0u) << "calls that broke the refusal contract";

  const std::map<size_t, std::string> rejected = JudgeShapes(report.shapes);
  Dump(grid, report, rejected);
  size_t listed = 0;
  for (const auto& [index, reason] : rejected) {
    if (listed++ == kListed)
      break;
    const GridText& s = report.shapes[index];
    ADD_FAILURE() << "not a statement (" << reason << ")\n  call: " << s.call
                  << "\n  text: " << s.text;
  }
  EXPECT_EQ(rejected.size(), 0u) << "of " << report.shapes.size() << " shapes";
}

INSTANTIATE_TEST_SUITE_P(QueryClasses, ShapeGrid, ::testing::ValuesIn(AllClassGrids()),
                         [](const ::testing::TestParamInfo<ClassGrid>& info) {
                           return ClassName(info.param);
                         });

}  // namespace
}  // namespace qgen_grid
