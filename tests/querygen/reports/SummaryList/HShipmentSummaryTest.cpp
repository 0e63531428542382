// The sales-side shipment summary list over the shipment slips (NSykh, NSykd, kind 25).
#include <string>

#include "tests/querygen/reports/SummaryList/SummaryListFixture.h"

namespace qsummary_test {
namespace {

using HShipmentSummary = SummaryListTest;

// Quantities count only for lines with NSykdMkbn 0. There suryo4 is what remains: 10 with 3 and 2
// already taken leaves 5, and at a price of 100 kingaku2 is 500. For other lines kingaku2 is the
// whole amount while NSykdSumiFlg is 0, and 0 otherwise. kingaku1 takes the amount of every line.
constexpr char kHShipmentSummaryLineItems[] =
    "CASE DITL.NSykdMkbn WHEN 0 THEN DITL.NSykdSketa ELSE 0 END AS sketa, CASE DITL.NSykdMkbn "
    "WHEN 0 THEN DITL.NSykdSuryo ELSE 0 END AS suryo1, CASE DITL.NSykdMkbn WHEN 0 THEN "
    "DITL.NSykdRuikei ELSE 0 END AS suryo2, CASE DITL.NSykdMkbn WHEN 0 THEN DITL.NSykdRuikei2 "
    "ELSE 0 END AS suryo3, CASE DITL.NSykdMkbn WHEN 0 THEN DITL.NSykdSuryo - DITL.NSykdRuikei - "
    "DITL.NSykdRuikei2 ELSE 0 END AS suryo4, DITL.NSykdKingaku AS kingaku1, CASE DITL.NSykdMkbn "
    "WHEN 0 THEN DITL.NSykdTanka * (DITL.NSykdSuryo - DITL.NSykdRuikei - DITL.NSykdRuikei2) ELSE "
    "( CASE DITL.NSykdSumiFlg WHEN 0 THEN DITL.NSykdKingaku ELSE 0 END ) END AS kingaku2, "
    "DITL.NSykdSItem1 AS kingaku3, DITL.NSykdSItem2 AS kingaku4, DITL.NSykdSItem3 AS kingaku5, "
    "DITL.NSykdUItem1 AS kingaku6, DITL.NSykdUItem2 AS kingaku7, DITL.NSykdUItem3 AS kingaku8 ";
// Its columns must match the aliases of kHShipmentSummaryLineItems by name, as it reads them
// through DATA. The parenthesis left open at the end is closed in HShipmentSummaryExpected.
constexpr char kHShipmentSummaryTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, DATA.Key3Code, "
    "MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo1 ) AS suryo1, SUM( DATA.suryo2 ) AS suryo2, "
    "SUM( DATA.suryo3 ) AS suryo3, SUM( DATA.suryo4 ) AS suryo4, SUM( DATA.kingaku1 ) AS "
    "kingaku1, SUM( DATA.kingaku2 ) AS kingaku2, SUM( DATA.kingaku3 ) AS kingaku3, SUM( "
    "DATA.kingaku4 ) AS kingaku4, SUM( DATA.kingaku5 ) AS kingaku5, SUM( DATA.kingaku6 ) AS "
    "kingaku6, SUM( DATA.kingaku7 ) AS kingaku7, SUM( DATA.kingaku8 ) AS kingaku8 FROM ( ";
// Has no WHERE: all limits stand in the ON clause, which further conditions continue with AND.
// "NsykdDkbn" is spelled with a small s, and the comparison is case sensitive.
constexpr char kHShipmentSummaryFrom[] =
    "FROM NSykh HEAD INNER JOIN NSykd DITL ON  ( HEAD.NSykhID = DITL.NSykdNHedID ) AND ( "
    "DITL.NSykdConditionClass = 1 ) AND ( HEAD.NSykhConditionClass = 1 ) AND ( DITL.NsykdDkbn = "
    "25 ) AND ( HEAD.NSykhDkbn = 25 ) AND ( DITL.NSykdMkbn IN ( 0, 1, 2, 3 ) ) ";

// `conditions` lands before the customer join and so belongs to the ON clause of the line join.
// `where` comes last and must bring its own WHERE keyword. Customer and product are joined
// whatever the keys are.
std::string HShipmentSummaryExpected(std::initializer_list<Key> keys, const std::string& conditions,
                                     const std::string& d, const std::string& joins,
                                     const std::string& where) {
  return kHShipmentSummaryTotals +
         ("SELECT " + KeyItems(keys) + kHShipmentSummaryLineItems + kHShipmentSummaryFrom +
          conditions + CustomerJoin("HEAD.NSykhLink1OldID", d) +
          ProductJoin("DITL.NSykdNSmsmOldID", d) + joins + where) +
         ") DATA " + kKeyGrouping;
}

TEST_F(HShipmentSummary, ShipmentLinesUnderThreeKeys) {
  const std::string d = "20240131";
  const std::string jan = "AND ( HEAD.NSykhYmd1 BETWEEN 20240101 AND 20240131 ) ";
  // Expected for sh_shipdispmode 1 only; with 2 or a null the lines are not limited by
  // NSykdSumiFlg.
  const std::string open = "AND ( DITL.NSykdSumiFlg = 0 ) ";
  ConditionRow example = SharedFields(20240101, 20240131, 17, 20, 21);
  example.Short("sh_shipdispmode", 1);
  // Copied after the mode is set, so this case keeps the open lines condition and differs from the
  // first by its range alone.
  ConditionRow group = example;
  // Kind 48 reads the second project column, NSykdPj2ID, with group kind 200. The range adds a
  // WHERE clause but no join.
  Range(group, 1, 48, "G1", "G1");
  ConditionRow second = SharedFields(20240101, 20240131, 0, 21, 21).Short("sh_shipdispmode", 2);
  // The range is on the department, which is also the first key, so both must share one join and
  // the alias HEAD_SOSHIKI_BMN.
  Range(second, 2, 0, "B1", "B1");
  // Both bounds are blank, so this range must leave no condition and no dangling AND after range
  // 2.
  Range(second, 3, 47, "", "");
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string expected;
  };
  // Keys 19, 14 and 27 are plain slip columns: their id is NULL and they add no join. With dates 0
  // the period goes, while the customer and product joins use reference date 0.
  const Row rows[] = {
      // The worked example: customer, product and no third key; open lines only.
      {"customer, product, no key", example,
       HShipmentSummaryExpected({kCustomerKey, kProductKey, kNoKey}, jan + open, d, "", "")},
      {"a project group range with equal bounds stays a BETWEEN", group,
       HShipmentSummaryExpected({kCustomerKey, kProductKey, kNoKey}, jan + open, d, "",
                                "WHERE " + ProjectGroup("DITL.NSykdPj2ID", "200",
                                                        "( PjGroupCode BETWEEN 'G1' AND 'G1' ) "))},
      {"department joined once after the product; only range 2 opens the WHERE", second,
       HShipmentSummaryExpected({kDepartmentKey, kNoKey, kNoKey}, jan, d,
                                DepartmentJoin("HEAD.NSykhBmnOldID", d),
                                "WHERE ( HEAD_SOSHIKI_BMN.SoshikiCode BETWEEN 'B1' AND 'B1' ) ")},
      {"slip columns as keys; no dates", SharedFields(0, 0, 19, 14, 27).Null("sh_shipdispmode"),
       HShipmentSummaryExpected(
           {{"NULL", "HEAD.NSykhYmd1"}, {"NULL", "DITL.NSykdBiko"}, {"NULL", "HEAD.NSykhTekmei"}},
           "", "0", "", "")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr condition = row.condition.Build();
    ASSERT_EQ(list()->SetHShipmentCondition(condition.get()), com::S_OK);
    // The whole statement is compared, so a change in blanks or in the order of joins fails as
    // well. EXPECT lets the remaining rows run.
    EXPECT_EQ(Text(), row.expected);
  }
}

}  // namespace
}  // namespace qsummary_test
