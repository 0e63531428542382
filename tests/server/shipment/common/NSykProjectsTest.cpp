// The project cache of the shipment base: a slip's projects collected from its header and lines
// and loaded in one query, the empty project under id 0, and the class switches that allow a
// project in a slot for the caller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ShipmentFixture.h"
#include "ShipmentProbe.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/masters/ProjectMasterComponent.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/win/Registry.h"

namespace {

using com::HRESULT;
using nsyk_test::Column;
using nsyk_test::I4;
using nsyk_test::Text;
using nuvnsykregist::ShipmentCall;
using nuvnsykregist::SlipFamily;

// The project master as the base reaches it, counting the queries it runs.
class CountingProjects : public com::Object<CountingProjects, components::IMasterQuery> {
 public:
  // The counter belongs to the test and is held by reference, because the class override makes a
  // new object for each request: the count adds up over all of them and can still be read once
  // they are released.
  explicit CountingProjects(int& opens)
      : real_(com::MakeObject<components::ProjectMasterComponent>()), opens_(opens) {}
  // Building the conditions is passed on uncounted; what counts as a query is the opening of rows.
  HRESULT GetQuery(int32_t number, components::QueryConditionsPtr& query) override {
    return real_->GetQuery(number, query);
  }
  HRESULT Open(components::IQueryConditions* query, const std::string& context, int32_t cursor,
               int32_t lock, int32_t options, ado::RecordsetPtr& rows) override {
    // Counted before the call is passed on, so an open that fails is counted too.
    ++opens_;
    return real_->Open(query, context, cursor, lock, options, rows);
  }

 private:
  com::ComPtr<components::ProjectMasterComponent> real_;
  int& opens_;
};

class ShipmentProjects : public nsyk_test::ShipmentTest {
 protected:
  // The base fixture goes first, since the rows are inserted into the database it prepares.
  // Project 8 has no class, 9 and 10 have one each, and id 11 is left out of the master on purpose
  // for the case of an unknown project.
  void SetUp() override {
    ShipmentTest::SetUp();
    Project(8, "");
    Project(9, "C1");
    Project(10, "C2");
  }

  // The period ends on 2024-01-31, before the slip date of 2024-05-10 used by Header, so each of
  // these projects has already ended when a slip refers to it.
  static void Project(int32_t id, const char* classCode) {
    Insert("Pj", {{"PjID", I4(id)},
                  {"PjCode", Text("PJ" + std::to_string(id))},
                  {"PjName", Text("案件" + std::to_string(id))},
                  {"PjPjClassCode", Text(classCode)},
                  {"PjStartDate", I4(20240101)},
                  {"PjEndDate", I4(20240131)}});
  }
  static void Switch(const char* classCode, const char* slot, uint32_t value) {
    win::Registry::SetDword(win::RegistryRoot::LocalMachine,
                            std::string("SOFTWARE\\Nuv\\NUVO\\CLIENT\\") + classCode, slot, value);
  }

  // A header row (layout "NSykhResult", dated 2024-05-10) and `lines` line rows ("NSykdID").
  static ado::RecordsetPtr Rows(const char* layout, const std::vector<std::vector<Column>>& rows) {
    ado::RecordsetPtr out;
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns a recordset.
    EXPECT_EQ(nuvschema::MakeEmptyRecordset(layout, out), com::S_OK);
    for (const std::vector<Column>& row : rows) {
      out->AddNew();
      for (const Column& column : row)
        out->SetValue(column.first, column.second);
      out->Update();
    }
    // The recordset is handed over without being moved back to its first row, so the code under
    // test has to find its own starting position.
    return out;
  }
  static ado::RecordsetPtr Header(int32_t pj2, int32_t pj3) {
    return Rows("NSykhResult",
                {{{"NSykhYmd1", I4(20240510)}, {"NSykhPj2ID", I4(pj2)}, {"NSykhPj3ID", I4(pj3)}}});
  }

  // Runs `check` on the base after the slip's projects were loaded in one call.
  template <class Check>
  HRESULT Loaded(ado::Recordset& header, ado::Recordset& lines, Check&& check) {
    // The check runs inside the call because the project cache is emptied for every new call. If
    // loading fails, the check is skipped altogether, so a caller has to compare the returned
    // HRESULT as well; otherwise a test whose expectations did not run would pass.
    return com::MakeObject<nsyk_test::ShipmentProbe>()->Run("m", [&](const ShipmentCall& call) {
      call.base.LoadSlipProjects(header, lines, SlipFamily::Shipment);
      check(call.base.projects());
      return com::S_OK;
    });
  }
};

TEST_F(ShipmentProjects, ASlipWithoutProjectsFindsOnlyTheEmptyProject) {
  auto header = Header(0, 0);
  auto lines = Rows("NSykdID", {{{"NSykdPj1ID", I4(0)}}});
  EXPECT_EQ(Loaded(*header, *lines,
                   [](const nuvnsykregist::ShipmentProjects& projects) {
                     const framework::ProjectRecord* none = projects.FindProject(0);
                     // ASSERT leaves the lambda here, so the lines below do not dereference a null
                     // pointer.
                     ASSERT_NE(none, nullptr);
                     EXPECT_EQ(none->id, 0);
                     EXPECT_EQ(none->code, "");
                     EXPECT_EQ(none->startDate, 0);
                     // Project 8 is in the master, but the slip does not name it: the cache
                     // answers for what was loaded and does not go back to the database.
                     EXPECT_EQ(projects.FindProject(8), nullptr);
                   }),
            com::S_OK);
}

TEST_F(ShipmentProjects, TheProjectsOfHeaderAndLinesAreReadInOneQuery) {
  int opens = 0;
  com::ClassOverride counting(
      components::kClsidProjectMasterComponent, [&](const com::IID& iid, void** out) {
        return com::MakeObject<CountingProjects>(opens)->QueryInterface(iid, out);
      });
  // Project 9 exists, so finding nothing under 9 later shows that -9 is dropped and not read as
  // its absolute value.
  auto header = Header(8, -9);
  std::vector<std::vector<Column>> rows;
  // Ten lines repeat project 8 and the negative id, and project 10 appears as a positive id on the
  // last of them alone. Finding 10 therefore proves that the lines are walked past the first one.
  for (int i = 0; i < 10; ++i)
    rows.push_back(
        {{"NSykdPj1ID", I4(8)}, {"NSykdPj2ID", I4(-10)}, {"NSykdPj3ID", I4(i == 9 ? 10 : 0)}});
  // A line whose project is Null must be passed over like one with id 0, without failing the call.
  rows.push_back({{"NSykdPj1ID", com::Variant::Null()}});
  auto lines = Rows("NSykdID", rows);
  EXPECT_EQ(Loaded(*header, *lines,
                   [](const nuvnsykregist::ShipmentProjects& projects) {
                     ASSERT_NE(projects.FindProject(8), nullptr);
                     EXPECT_EQ(projects.FindProject(8)->code, "PJ8");
                     EXPECT_EQ(projects.FindProject(8)->name, "案件8");
                     EXPECT_EQ(projects.FindProject(8)->startDate, 20240101);
                     ASSERT_NE(projects.FindProject(10), nullptr);
                     // A negative id names no project, and an ended one is still found.
                     EXPECT_EQ(projects.FindProject(9), nullptr);
                   }),
            com::S_OK);
  // The header and eleven lines name two distinct projects, 8 and 10, and one open covers both.
  EXPECT_EQ(opens, 1);
  // Both recordsets are left on their first rows.
  EXPECT_EQ(lines->AbsolutePosition(), 1);
}

TEST_F(ShipmentProjects, AnEmptyHeaderFailsWhenItsDateIsRead) {
  auto header = Rows("NSykhResult", {});
  auto lines = Rows("NSykdID", {{{"NSykdPj1ID", I4(8)}}});
  // The check is empty because loading stops before it. The error leaves through the method frame,
  // which turns it into a failing HRESULT and logs it under the method name given to Run, "m".
  EXPECT_TRUE(com::FAILED(Loaded(*header, *lines, [](const auto&) {})));
  EXPECT_NE(ErrorLog().find("コンポーネント名:NuvNSykRead, メソッド名:m"), std::string::npos);
}

TEST_F(ShipmentProjects, ClassSwitchesAllowAProjectInASlot) {
  // Slots 0, 1 and 2 ask under the names "100", "200" and "300", so this entry concerns slot 1 and
  // the next one slot 2.
  Switch("C1", "200", 0);
  Switch("C1", "300", 5);
  Switch("C2", "", 0);
  const struct {
    int32_t project;
    int32_t slot;
    bool enabled;
  } cases[] = {
      {8, 0, true},    // no class: every slot
      {8, 2, true},    //
      {9, 1, true},    // switch "200" set to 0
      {9, 0, false},   // switch "100" not set: answered by the caller number
      {9, 2, false},   // switch "300" set to 5
      {9, 3, false},   // another slot asks under no key: the class's own value, not set
      {10, 3, true},   // ... set to 0 for C2
      {10, 0, false},  //
      {11, 0, false},  // not cached
  };
  // Header and lines together name 9, 10, 8 and 11. Since 11 has no master row, it stays out of
  // the cache and counts as not enabled, while the load itself still succeeds.
  auto header = Header(9, 10);
  auto lines = Rows("NSykdID", {{{"NSykdPj1ID", I4(8)}, {"NSykdPj3ID", I4(11)}}});
  EXPECT_EQ(
      Loaded(*header, *lines,
             [&](const nuvnsykregist::ShipmentProjects& projects) {
               for (const auto& c : cases) {
                 SCOPED_TRACE(std::to_string(c.project) + " in slot " + std::to_string(c.slot));
                 EXPECT_EQ(projects.IsClassEnabled(c.project, c.slot), c.enabled);
               }
             }),
      com::S_OK);
}

// The ids are collected directly from the recordsets, with no call and no master query, so this
// shows the choice of columns alone.
TEST_F(ShipmentProjects, EachFamilyReadsItsOwnColumns) {
  const struct {
    SlipFamily family;
    const char* header;
    const char* lines;
    const char* headerColumn;
    const char* lineColumn;
  } cases[] = {
      {SlipFamily::Shipment, "NSykhResult", "NSykdID", "NSykhPj3ID", "NSykdPj1ID"},
      {SlipFamily::OrderReceived, "NJuchResult", "NJucdID", "NJuchPj3ID", "NJucdPj1ID"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    // One project column is filled on each side; the other columns of the layout stay as created
    // and must add nothing to the result.
    auto header = Rows(c.header, {{{c.headerColumn, I4(9)}}});
    auto lines = Rows(c.lines, {{{c.lineColumn, I4(10)}}});
    const std::vector<int32_t> ids =
        nuvnsykregist::CollectSlipProjectIds(*header, *lines, c.family);
    // The comparison includes the order: the header's id comes before the line's.
    EXPECT_EQ(ids, (std::vector<int32_t>{9, 10}));
  }
}

}  // namespace
