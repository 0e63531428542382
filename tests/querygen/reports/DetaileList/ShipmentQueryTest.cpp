// The shipment detail list of the sales slip tables (kind 30), halves in parentheses.
#include <functional>
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/DetaileList/DetailListRows.h"
#include "tests/querygen/reports/DetaileList/DetailListTemplates.h"
#include "tests/querygen/reports/DetaileList/DetaileListFixture.h"

namespace qdetail_test {
namespace {

using qgen_test::Fill;

// Checks the statement of the shipment list, which reads lines of slip kind 30 from the current
// and the archived slip tables. ShipmentHalf builds the expected text of one half for the sample
// row; the first test puts two halves around UNION ALL, in one pair of parentheses with the sort
// outside. The second test does the same for an empty row, and the last changes a few fields per
// case and counts a fragment in the text.
constexpr char kShipmentOrderWithDate[] =
    "ORDER BY Key1Code, Key2Code, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD.NDfhID, DITL.NDfEda ";

// Fits the fields of ShipmentRow alone: its date range, condition class 1 and product range '1000'
// to '1999' are fixed in the text, so a test with another row has to build its own half. cur is
// the source flag, 1 for current and 0 for archived slips.
std::string ShipmentHalf(const std::string& cur, const std::string& head, const std::string& line) {
  const SalesJoins j("20240331");
  const std::string select =
      Fill(kShipmentSelect, {"HEAD_SOSHIKI_BMN.SoshikiOldID", "HEAD_SOSHIKI_BMN.SoshikiCode",
                             "DITL_NSMSM_SCD.NSmsmOldID", "DITL_NSMSM_SCD.NSmsmScd", cur});
  // Unlike the sales half, this one has no slip class condition in the ON clause and no consignee
  // join.
  return "SELECT " + select + "FROM " + head + " HEAD INNER JOIN " + line +
         " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( "
         "HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn = 30 ) AND ( HEAD.NDfhDkbn = 30 ) AND "
         "( HEAD.NDfhYmd1 BETWEEN 20240301 AND 20240331 ) " +
         j.customer + j.staff + j.staffEntry + j.staffName + j.department + j.product +
         j.warehouse + j.projects +
         "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3 ) ) AND ( DITL_NSMSM_SCD.NSmsmScd BETWEEN '1000' "
         "AND '1999' ) ";
}

using ShipmentList = DetaileListTest;

TEST_F(ShipmentList, TheExampleReadsCurrentAndArchivedSlips) {
  const ado::RecordsetPtr c = ShipmentRow().Build();
  ASSERT_EQ(list()->SetShipmentCondition(c.get()), com::S_OK);
  EXPECT_EQ(Text(), "( " + ShipmentHalf("1", "NDfh", "NDf") + "UNION ALL " +
                        ShipmentHalf("0", "OldNDfh", "OldNDf") + ") " + kShipmentOrderWithDate);
}

// Every field 0 or empty: both condition classes, line kinds up to 4, keys of the department,
// masters of the date 0, the line kinds alone in the WHERE clause.
TEST_F(ShipmentList, AnAllEmptyRowListsEveryLine) {
  const ado::RecordsetPtr c =
      AllEmptyRow({"sh_enddate", "sh_startdate", "sh_denpstart", "sh_denpend", "sh_goto_type",
                   "sh_betumeisai_type", "sh_regist_type", "sh_approvaltype"},
                  3)
          .Build();
  ASSERT_EQ(list()->SetShipmentCondition(c.get()), com::S_OK);
  const SalesJoins j("0");
  // Both keys fall back to the department and the masters are taken at date 0, while the joins are
  // the same as for the sample row.
  const auto half = [&](const std::string& cur, const std::string& head, const std::string& line) {
    return "SELECT " +
           Fill(kShipmentSelect,
                {"HEAD_SOSHIKI_BMN.SoshikiOldID", "HEAD_SOSHIKI_BMN.SoshikiCode",
                 "HEAD_SOSHIKI_BMN.SoshikiOldID", "HEAD_SOSHIKI_BMN.SoshikiCode", cur}) +
           "FROM " + head + " HEAD INNER JOIN " + line +
           " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass IN ( 0, 1 ) ) "
           "AND ( HEAD.NDfhConditionClass IN ( 0, 1 ) ) AND ( DITL.NDfDkbn = 30 ) AND ( "
           "HEAD.NDfhDkbn = 30 ) " +
           j.customer + j.staff + j.staffEntry + j.staffName + j.department + j.product +
           j.warehouse + j.projects + "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3, 4 ) ) ";
  };
  EXPECT_EQ(Text(), "( " + half("1", "NDfh", "NDf") + "UNION ALL " +
                        half("0", "OldNDfh", "OldNDf") + ") " + kShipmentOrderWithDate);
}

TEST_F(ShipmentList, ConditionsBecomeTheirFragments) {
  // The second key decides on line kind 4 here: 20 as the first key leaves it in, though a product
  // class as first key takes it out of the sales list. Conditions count 2, once per half; the case
  // that ends in UNION ALL counts 1 because that text follows the first half alone.
  const Fragment rows[] = {
      {"second key not the product: kind 4 listed",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 21); },
       "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3, 4 ) ) ", 2},
      {"the first key does not take kind 4 out",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 0).Short("sh_goto_type", 20); },
       "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3, 4 ) ) ", 2},
      {"no bound (a number is no text): the line kinds alone",
       [](ConditionRow& r) { r.Text("sh_hani1from_type", "").Long("sh_hani1to_type", 1999); },
       "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3 ) ) UNION ALL", 1},
      {"the slip date as first key leaves it out of the sort",
       [](ConditionRow& r) { r.Short("sh_goto_type", 19); },
       ") ORDER BY Key1Code, Key2Code, HEAD.NDfhDenno, HEAD.NDfhID, DITL.NDfEda ", 1},
      {"22 keeps the date", [](ConditionRow& r) { r.Short("sh_goto_type", 22); },
       kShipmentOrderWithDate, 1},
      {"condition classes 0 and 1", [](ConditionRow& r) { r.Short("sh_regist_type", 0); },
       "AND ( DITL.NDfConditionClass IN ( 0, 1 ) ) AND ( HEAD.NDfhConditionClass IN ( 0, 1 ) ) ",
       2},
      {"condition class 1 for 3", [](ConditionRow& r) { r.Short("sh_regist_type", 3); },
       "AND ( DITL.NDfConditionClass = 1 ) ", 2},
      {"end date only", [](ConditionRow& r) { r.Long("sh_startdate", 0); },
       "AND ( HEAD.NDfhYmd1 <= 20240331 ) ", 2},
      {"slip numbers, the end alone", [](ConditionRow& r) { r.Long("sh_denpend", 500); },
       "AND ( HEAD.NDfhDenno <= 500 ) ", 2},
      {"approval after the slip numbers",
       [](ConditionRow& r) { r.Long("sh_denpstart", 7).Short("sh_approvaltype", 2); },
       "AND ( HEAD.NDfhDenno >= 7 ) AND ( HEAD.NDfhCheckDate = 0 ) INNER JOIN", 2},
      {"no approval filter for 3", [](ConditionRow& r) { r.Short("sh_approvaltype", 3); },
       "CheckDate", 0},
      {"a range on the party's department joins it once",
       [](ConditionRow& r) {
         // Ranges 2 and 3 both name the party's department. The count of 2 means one join per
         // half; a separate join for either range would give 4.
         r.Short("sh_koumoku2_type", 3).Short("sh_koumoku3_type", 3).Text("sh_hani3to_type", "9");
       },
       "LEFT OUTER JOIN SEEntry HEAD_NTMSM_SEENTRY_SBMN", 2},
  };
  for (const Fragment& row : rows) {
    SCOPED_TRACE(row.name);
    // Each case starts from a new sample row, so an expected fragment rests on ShipmentRow plus
    // the changes of that case.
    ConditionRow condition = ShipmentRow();
    row.change(condition);
    const ado::RecordsetPtr c = condition.Build();
    ASSERT_EQ(list()->SetShipmentCondition(c.get()), com::S_OK);
    EXPECT_EQ(CountOf(Text(), row.fragment), row.count) << Text();
  }
}

}  // namespace
}  // namespace qdetail_test
