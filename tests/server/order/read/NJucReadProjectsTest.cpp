// Loading the projects an order slip (or an estimate) names into the reader's project cache, over
// the real project master.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../OrderFixture.h"
#include "platform/ado/AppendRow.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/ErrorText.h"
#include "server/framework/PJManager.h"
#include "server/order/common/OrderCall.h"
#include "server/order/read/NJucReadProjects.h"

namespace {

using njuc_test::I4;
using nuvnjucregist::read::CollectProjectIds;
using nuvnjucregist::read::LoadSlipProjects;
using nuvnjucregist::read::ProjectColumns;

// Each test starts with its own projects_ cache and with projects 1 to 5 in the master. Project
// 3's period is over and project 4's has not begun, so a test can tell whether a period plays any
// part in the load.
class SlipProjects : public njuc_test::OrderTest {
 protected:
  void SetUp() override {
    OrderTest::SetUp();
    // 3 ended long before the slips' dates; 4 starts after them.
    for (const auto& [id, end] :
         {std::pair{1, 99991231}, {2, 99991231}, {3, 20200101}, {4, 99991231}, {5, 99991231}}) {
      Insert("Pj", {{"PjID", I4(id)},
                    {"PjCode", com::Variant("P" + std::to_string(id))},
                    {"PjName", com::Variant("Project " + std::to_string(id))},
                    {"PjStartDate", I4(id == 4 ? 20300101 : 20190101)},
                    {"PjEndDate", I4(end)}});
    }
  }

  // Builds a recordset of the named layout with one row per inner list; a row may name just the
  // columns it cares about. EXPECT_EQ is used because the ASSERT_ macros need a function returning
  // void.
  static ado::RecordsetPtr Layout(const char* name,
                                  const std::vector<std::vector<ado::ColumnValue>>& rows) {
    ado::RecordsetPtr out;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset(name, out), com::S_OK);
    for (const auto& row : rows) {
      ado::AppendRow(*out, [&](ado::Recordset& added) {
        for (const ado::ColumnValue& value : row)
          added.SetValue(value.first, value.second);
      });
    }
    if (!rows.empty())
      out->MoveFirst();
    return out;
  }

  // Probes ids 0 to 6, which covers the special id 0, the five master projects and one id without
  // a project. Results come out ascending; a project added to the master above 6 needs a wider
  // range here.
  std::vector<int32_t> Cached() const {
    std::vector<int32_t> found;
    for (int32_t id = 0; id <= 6; ++id) {
      if (projects_.FindProject(id) != nullptr)
        found.push_back(id);
    }
    return found;
  }

  std::string context_ = "Account=tanaka";
  framework::ErrorText errorText_;
  // Members are initialised in declaration order, so context_ and errorText_ must stay above
  // call_, which is built from them.
  nuvnjucregist::OrderCall call_{context_, errorText_};
  framework::CPJManager projects_;
};

TEST_F(SlipProjects, CollectsHeaderThenLineIdsHeldAsLongsAboveZero) {
  struct Case {
    const char* name;
    std::vector<std::vector<ado::ColumnValue>> header;
    std::vector<std::vector<ado::ColumnValue>> lines;
    std::vector<int32_t> ids;
  } cases[] = {
      {"no project anywhere",
       {{{"NJuchYmd1", I4(20240510)}, {"NJuchPj2ID", I4(0)}, {"NJuchPj3ID", I4(0)}}},
       {{{"NJucdPj1ID", I4(0)}, {"NJucdPj2ID", I4(0)}, {"NJucdPj3ID", I4(0)}}},
       {}},
      {"header and lines in order, duplicates kept",
       {{{"NJuchYmd1", I4(20240510)}, {"NJuchPj2ID", I4(2)}, {"NJuchPj3ID", I4(1)}}},
       {{{"NJucdPj1ID", I4(1)}, {"NJucdPj2ID", I4(2)}, {"NJucdPj3ID", I4(5)}},
        {{"NJucdPj1ID", I4(1)}}},
       {2, 1, 1, 2, 5, 1}},
      {"negative and NULL ids are no projects",
       {{{"NJuchYmd1", I4(20240510)}, {"NJuchPj3ID", I4(-3)}}},
       {{{"NJucdPj1ID", com::Variant::Null()}, {"NJucdPj2ID", I4(5)}}},
       {5}},
      {"lines without rows: the header's only",
       {{{"NJuchYmd1", I4(20240510)}, {"NJuchPj2ID", I4(2)}, {"NJuchPj3ID", I4(3)}}},
       {},
       {2, 3}},
      {"two header rows: both rows' ids",
       {{{"NJuchYmd1", I4(20240510)}, {"NJuchPj2ID", I4(2)}},
        {{"NJuchYmd1", I4(20250101)}, {"NJuchPj3ID", I4(4)}}},
       {},
       {2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto header = Layout("NJuchResult", c.header);
    auto lines = Layout("NJucdID", c.lines);
    EXPECT_EQ(CollectProjectIds(*header, *lines, ProjectColumns::Order), c.ids);
    // Both are left on their first rows.
    if (!c.lines.empty()) {
      // Positions count from 1. Without lines there is no first row to stand on, so the check is
      // skipped.
      EXPECT_EQ(lines->AbsolutePosition(), 1);
    }
    EXPECT_EQ(header->AbsolutePosition(), 1);
  }
}

TEST_F(SlipProjects, LoadKeepsEveryNamedProjectWhateverItsPeriod) {
  auto header = Layout(
      "NJuchResult", {{{"NJuchYmd1", I4(20240510)}, {"NJuchPj2ID", I4(3)}, {"NJuchPj3ID", I4(4)}}});
  auto lines =
      Layout("NJucdID", {{{"NJucdPj1ID", I4(1)}, {"NJucdPj2ID", I4(3)}}, {{"NJucdPj1ID", I4(9)}}});
  LoadSlipProjects(call_, projects_, *header, *lines, ProjectColumns::Order);
  // 3 ended and 4 has not begun: both are shown; 9 does not exist; 0 is always found.
  EXPECT_EQ(Cached(), (std::vector<int32_t>{0, 1, 3, 4}));
  ASSERT_NE(projects_.FindProject(3), nullptr);
  EXPECT_EQ(projects_.FindProject(3)->code, "P3");
  EXPECT_EQ(projects_.FindProject(3)->name, "Project 3");

  // The next load replaces the cache.
  auto none = Layout("NJuchResult", {{{"NJuchYmd1", I4(20240510)}}});
  // Project 4 was named by the first header alone, so it must vanish; 1 and 3 stay because the
  // same lines still name them.
  LoadSlipProjects(call_, projects_, *none, *lines, ProjectColumns::Order);
  EXPECT_EQ(Cached(), (std::vector<int32_t>{0, 1, 3}));
}

// The column set decides which names are read: with Estimate the ids come from NMithPj2ID and
// NMitdPj3ID instead of the NJuch and NJucd columns.
TEST_F(SlipProjects, EstimateColumnsAreReadForTheEstimateRoad) {
  auto header = Layout("NMith", {{{"NMithYmd1", I4(20240510)}, {"NMithPj2ID", I4(2)}}});
  auto lines = Layout("NMitd", {{{"NMitdPj3ID", I4(5)}}});
  ASSERT_TRUE(header && lines);
  LoadSlipProjects(call_, projects_, *header, *lines, ProjectColumns::Estimate);
  EXPECT_EQ(Cached(), (std::vector<int32_t>{0, 2, 5}));
}

// The line names project 1, which exists, yet the missing header row ends the load with an
// exception. Id 0, which the successful loads above do find, is then missing too, so the cache was
// not filled even in part.
TEST_F(SlipProjects, AHeaderWithoutRowsFailsWithTheRecordsetError) {
  auto header = Layout("NJuchResult", {});
  auto lines = Layout("NJucdID", {{{"NJucdPj1ID", I4(1)}}});
  EXPECT_THROW(LoadSlipProjects(call_, projects_, *header, *lines, ProjectColumns::Order),
               com::ComError);
  EXPECT_EQ(projects_.FindProject(0), nullptr);  // nothing loaded
}

}  // namespace
