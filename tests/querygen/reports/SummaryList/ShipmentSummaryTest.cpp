// The shipment summary list: lines of slip kind 30 in the current and archive sales slip tables,
// totalled under three keys.
#include <string>

#include "tests/querygen/reports/SummaryList/SummaryListFixture.h"

namespace qsummary_test {
namespace {

using ShipmentSummary = SummaryListTest;

// Each test fills a condition row, hands it to SetShipmentCondition and compares the stored text
// exactly with one assembled from these constants and the fixture's join builders. The constants
// hold what does not vary, while the cases supply keys, date window, joins and WHERE. The inner
// query keeps its two table slots open until OverSalesTables fills them for the current and the
// archive tables. Because whole strings are compared, the trailing blank of each piece matters as
// much as its words.
constexpr char kShipmentSummaryLineValues[] =
    "DITL.NDfSketa AS sketa, DITL.NDfSuryo AS suryo, DITL.NDfKingaku AS kingaku ";
// The parenthesis opened at the end is closed by the ") DATA " that ShipmentSummaryExpected adds.
// sketa is taken as the maximum of a group, not summed like the other two values.
constexpr char kShipmentSummaryTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, DATA.Key3Code, "
    "MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo ) AS suryo, SUM( DATA.kingaku ) AS kingaku FROM "
    "(";
// The first slot is the header table and the second the detail table, the order in which Tables
// replaces them. The text ends inside the ON condition, so a following "AND ( ... )" still belongs
// to this join.
constexpr char kShipmentSummaryFrom[] =
    "FROM %s HEAD INNER JOIN %s DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( "
    "DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn = 30 ) "
    "AND ( HEAD.NDfhDkbn = 30 ) ";

// The whole text: the inner query over both table pairs inside the totals.
std::string ShipmentSummaryExpected(std::initializer_list<Key> keys, const std::string& window,
                                    const std::string& joins, const std::string& where = "") {
  // The window has to come before the master joins, because it continues the ON condition of the
  // slip join; after them it would restrict the last master join instead. KeyItems ends in a
  // comma, so the line values can follow directly.
  const std::string inner = "SELECT " + KeyItems(keys) + kShipmentSummaryLineValues +
                            kShipmentSummaryFrom + window + joins + where;
  // Grouping stands outside the union, so a key combination found in both the current and the
  // archive tables gives one total row.
  return kShipmentSummaryTotals + OverSalesTables(inner) + ") DATA " + kKeyGrouping;
}

TEST_F(ShipmentSummary, TotalsTheLinesOfBothTablePairsUnderThreeKeys) {
  // Every row in this test ends on this day, and the end date is the reference date of the master
  // joins, even where the start date is 0.
  const std::string d = "20240131";
  // These two joins are expected whatever the keys are, which is why customer and product keys
  // need nothing beyond them.
  const std::string base =
      CustomerJoin("HEAD.NDfhLink1OldID", d) + ProductJoin("DITL.NDfNSmsmOldID", d);
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string expected;
  };
  ConditionRow ranged = SharedFields(20240101, 20240131, 0, 1, 21);
  // Blank bounds add no condition, yet kind 11 still brings in the join of product class 1.
  Range(ranged, 2, 11, "", "");
  Range(ranged, 3, 20, "P1", "P9");
  ConditionRow project = SharedFields(20240101, 20240131, 0, 1, 21);
  // Equal bounds give "PjGroupCode = 'G1'" rather than a BETWEEN.
  Range(project, 1, 48, "G1", "G1");
  // A bound held as a number is no text: the range stays open.
  ConditionRow numeric = SharedFields(20240101, 20240131, 0, 1, 21);
  Range(numeric, 1, 17, "", "");
  numeric.Long("sh_hani1from_type", 100);
  // The windows cover three forms: 20240101 to 20240131 gives BETWEEN, 20240131 twice gives "=",
  // and a start of 0 gives only "<= 20240131".
  const Row rows[] = {
      {"department, staff and no third key", SharedFields(20240101, 20240131, 0, 1, 21),
       ShipmentSummaryExpected(
           {kDepartmentKey, kEmployeeKey, kNoKey},
           "AND ( HEAD.NDfhYmd1 BETWEEN 20240101 AND 20240131 ) ",
           base + DepartmentJoin("HEAD.NDfhBmnOldID", d) + EmployeeJoin("HEAD.NDfhTanOldID", d))},
      {"customer and product keys add no second join", SharedFields(20240131, 20240131, 17, 20, 21),
       ShipmentSummaryExpected({kCustomerKey, kProductKey, kNoKey},
                               "AND ( HEAD.NDfhYmd1 = 20240131 ) ", base)},
      {"slip date, remarks and header text are slip columns without an ID",
       SharedFields(0, 20240131, 19, 14, 27),
       ShipmentSummaryExpected(
           {{"NULL", "HEAD.NDfhYmd1"}, {"NULL", "DITL.NDfBiko"}, {"NULL", "HEAD.NDfhTekmei"}},
           "AND ( HEAD.NDfhYmd1 <= 20240131 ) ", base)},
      {"a product class range joins its class even when blank; range 3 opens the WHERE", ranged,
       ShipmentSummaryExpected({kDepartmentKey, kEmployeeKey, kNoKey},
                               "AND ( HEAD.NDfhYmd1 BETWEEN 20240101 AND 20240131 ) ",
                               base + DepartmentJoin("HEAD.NDfhBmnOldID", d) +
                                   EmployeeJoin("HEAD.NDfhTanOldID", d) + ProductClassJoin(1, d),
                               "WHERE ( DITL_NSMSM_SCD.NSmsmScd BETWEEN 'P1' AND 'P9' ) ")},
      {"a project group range with equal bounds", project,
       ShipmentSummaryExpected(
           {kDepartmentKey, kEmployeeKey, kNoKey},
           "AND ( HEAD.NDfhYmd1 BETWEEN 20240101 AND 20240131 ) ",
           base + DepartmentJoin("HEAD.NDfhBmnOldID", d) + EmployeeJoin("HEAD.NDfhTanOldID", d),
           "WHERE " + ProjectGroup("DITL.NDfPj2ID", "200", "( PjGroupCode = 'G1' ) "))},
      {"a numeric bound counts as blank", numeric,
       ShipmentSummaryExpected(
           {kDepartmentKey, kEmployeeKey, kNoKey},
           "AND ( HEAD.NDfhYmd1 BETWEEN 20240101 AND 20240131 ) ",
           base + DepartmentJoin("HEAD.NDfhBmnOldID", d) + EmployeeJoin("HEAD.NDfhTanOldID", d))},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr condition = row.condition.Build();
    ASSERT_EQ(list()->SetShipmentCondition(condition.get()), com::S_OK);
    EXPECT_EQ(Text(), row.expected);
  }
}

// Fields without a usable value: keys of kind 0 (the department), no window, reference date 0.
TEST_F(ShipmentSummary, EmptyFieldsGiveDepartmentKeysAndNoWindow) {
  ConditionRow empty;
  for (const char* f :
       {"sh_startdate", "sh_enddate", "sh_goto_type", "sh_betu_type", "sh_betusyukei_type",
        "sh_koumoku1_type", "sh_koumoku2_type", "sh_koumoku3_type"})
    empty.Null(f);
  for (const char* f : {"sh_hani1from_type", "sh_hani1to_type", "sh_hani2from_type",
                        "sh_hani2to_type", "sh_hani3from_type", "sh_hani3to_type"})
    empty.Null(f, ado::adVarWChar);
  const ado::RecordsetPtr condition = empty.Build();
  ASSERT_EQ(list()->SetShipmentCondition(condition.get()), com::S_OK);
  // Three department keys share a single department join, and the missing date is written as 0 in
  // each validity check.
  EXPECT_EQ(Text(), ShipmentSummaryExpected({kDepartmentKey, kDepartmentKey, kDepartmentKey}, "",
                                            CustomerJoin("HEAD.NDfhLink1OldID", "0") +
                                                ProductJoin("DITL.NDfNSmsmOldID", "0") +
                                                DepartmentJoin("HEAD.NDfhBmnOldID", "0")));
}

}  // namespace
}  // namespace qsummary_test
