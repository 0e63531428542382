// The order-received (kind 80, customer side) and purchase-order (kind 85, supplier side) summary
// lists over NJuch/NJucd.
#include <string>

#include "tests/querygen/reports/SummaryList/SummaryListFixture.h"

namespace qsummary_test {
namespace {

using OrderSummary = SummaryListTest;

// Quantities count only for NJucdMkbn 0. With NJucdSuryo 100, NJucdHaraiRuikei 30 and NJucdRuikei
// 20, an open line has suryo3 50 and suryo5 0; with NJucdSumiFlg and NJucdSumiFlgType both 1 the
// 50 moves to suryo5. At NJucdTanka 200 that line gives kingaku9 6000, kingaku10 4000 and
// kingaku11 10000. Other line kinds have no quantity split, so their whole NJucdKingaku goes to
// one of these three by type: 25, then 50 or 2, then 1.
constexpr char kReceiveValues[] =
    "CASE DITL.NJucdMkbn WHEN 0 THEN DITL.NJucdSketa ELSE 0 END AS sketa, CASE DITL.NJucdMkbn "
    "WHEN 0 THEN DITL.NJucdSuryo ELSE 0 END AS suryo1, CASE DITL.NJucdMkbn WHEN 0 THEN "
    "DITL.NJucdRuikei ELSE 0 END AS suryo2, CASE DITL.NJucdMkbn WHEN 0 THEN (CASE "
    "DITL.NJucdSumiFlg WHEN 1 THEN 0 ELSE DITL.NJucdSuryo - DITL.NJucdHaraiRuikei - "
    "DITL.NJucdRuikei END) ELSE 0 END AS suryo3, DITL.NJucdKingaku AS kingaku1, DITL.NJucdZan AS "
    "kingaku2, DITL.NJucdSItem1 AS kingaku3, DITL.NJucdSItem2 AS kingaku4, DITL.NJucdSItem3 AS "
    "kingaku5, DITL.NJucdUItem1 AS kingaku6, DITL.NJucdUItem2 AS kingaku7, DITL.NJucdUItem3 AS "
    "kingaku8, CASE DITL.NJucdMkbn WHEN 0 THEN DITL.NJucdHaraiRuikei ELSE 0 END AS suryo4, CASE "
    "DITL.NJucdMkbn WHEN 0 THEN (CASE WHEN (DITL.NJucdSumiFlg = 1 AND DITL.NJucdSumiFlgType = 1) "
    "THEN (DITL.NJucdSuryo - DITL.NJucdHaraiRuikei - DITL.NJucdRuikei) ELSE 0 END) ELSE 0 END AS "
    "suryo5, CASE DITL.NJucdMkbn WHEN 0 THEN DITL.NJucdTanka * DITL.NJucdHaraiRuikei ELSE (CASE "
    "WHEN (DITL.NJucdSumiFlg = 1 AND DITL.NJucdSumiFlgType = 25) THEN DITL.NJucdKingaku ELSE 0 "
    "END) END AS kingaku9, CASE DITL.NJucdMkbn WHEN 0 THEN DITL.NJucdTanka * DITL.NJucdRuikei "
    "ELSE (CASE DITL.NJucdSumiFlg WHEN 0 THEN 0 ELSE (CASE DITL.NJucdSumiFlgType WHEN 50 THEN "
    "DITL.NJucdKingaku WHEN 2 THEN DITL.NJucdKingaku ELSE 0 END) END) END AS kingaku10, CASE "
    "DITL.NJucdMkbn WHEN 0 THEN (CASE WHEN (DITL.NJucdSumiFlg = 1 AND DITL.NJucdSumiFlgType = 1) "
    "THEN DITL.NJucdTanka * (DITL.NJucdSuryo - DITL.NJucdHaraiRuikei - DITL.NJucdRuikei) ELSE 0 "
    "END) ELSE (CASE WHEN (DITL.NJucdSumiFlg = 1 AND DITL.NJucdSumiFlgType = 1) THEN "
    "DITL.NJucdKingaku ELSE 0 END) END AS kingaku11 ";
// Reads the aliases of kReceiveValues by name, so a column renamed or dropped there must change
// here too. sketa takes MAX since adding digit settings of several lines would mean nothing. The
// open parenthesis is closed in OrderSummaryExpected.
constexpr char kReceiveTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, DATA.Key3Code, "
    "MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo1 ) AS suryo1, SUM( DATA.suryo2 ) AS suryo2, "
    "SUM( DATA.suryo3 ) AS suryo3, SUM( DATA.kingaku1 ) AS kingaku1, SUM( DATA.kingaku2 ) AS "
    "kingaku2, SUM( DATA.kingaku3 ) AS kingaku3, SUM( DATA.kingaku4 ) AS kingaku4, SUM( "
    "DATA.kingaku5 ) AS kingaku5, SUM( DATA.kingaku6 ) AS kingaku6, SUM( DATA.kingaku7 ) AS "
    "kingaku7, SUM( DATA.kingaku8 ) AS kingaku8, SUM( DATA.suryo4 ) AS suryo4, SUM( DATA.suryo5 "
    ") AS suryo5, SUM( DATA.kingaku9 ) AS kingaku9, SUM( DATA.kingaku10 ) AS kingaku10, SUM( "
    "DATA.kingaku11 ) AS kingaku11 FROM ( ";
// Unlike kReceiveValues, this never reads NJucdHaraiRuikei, so 100 ordered with NJucdRuikei 20
// leaves 80, and suryo4 and kingaku9 do not exist. For line kinds other than 0, kingaku10 takes
// the amount for every closing type but 1, where the received orders name types 50 and 2.
constexpr char kOrderValues[] =
    "CASE DITL.NJucdMkbn WHEN 0 THEN DITL.NJucdSketa ELSE 0 END AS sketa, CASE DITL.NJucdMkbn "
    "WHEN 0 THEN DITL.NJucdSuryo ELSE 0 END AS suryo1, CASE DITL.NJucdMkbn WHEN 0 THEN "
    "DITL.NJucdRuikei ELSE 0 END AS suryo2, CASE DITL.NJucdMkbn WHEN 0 THEN (CASE "
    "DITL.NJucdSumiFlg WHEN 1 THEN 0 ELSE DITL.NJucdSuryo - DITL.NJucdRuikei END) ELSE 0 END AS "
    "suryo3, DITL.NJucdKingaku AS kingaku1, DITL.NJucdZan AS kingaku2, DITL.NJucdSItem1 AS "
    "kingaku3, DITL.NJucdSItem2 AS kingaku4, DITL.NJucdSItem3 AS kingaku5, DITL.NJucdUItem1 AS "
    "kingaku6, DITL.NJucdUItem2 AS kingaku7, DITL.NJucdUItem3 AS kingaku8, CASE DITL.NJucdMkbn "
    "WHEN 0 THEN (CASE WHEN (DITL.NJucdSumiFlg = 1 AND DITL.NJucdSumiFlgType = 1) THEN "
    "(DITL.NJucdSuryo - DITL.NJucdRuikei) ELSE 0 END) ELSE 0 END AS suryo5, CASE DITL.NJucdMkbn "
    "WHEN 0 THEN DITL.NJucdTanka * DITL.NJucdRuikei ELSE (CASE DITL.NJucdSumiFlg WHEN 0 THEN 0 "
    "ELSE (CASE DITL.NJucdSumiFlgType WHEN 1 THEN 0 ELSE DITL.NJucdKingaku END) END) END AS "
    "kingaku10, CASE DITL.NJucdMkbn WHEN 0 THEN (CASE WHEN (DITL.NJucdSumiFlg = 1 AND "
    "DITL.NJucdSumiFlgType = 1) THEN DITL.NJucdTanka * (DITL.NJucdSuryo - DITL.NJucdRuikei) ELSE "
    "0 END) ELSE (CASE WHEN (DITL.NJucdSumiFlg = 1 AND DITL.NJucdSumiFlgType = 1) THEN "
    "DITL.NJucdKingaku ELSE 0 END) END AS kingaku11 ";
// The numbering skips suryo4 and kingaku9 because kOrderValues does not produce them; summing them
// would name unknown columns.
constexpr char kOrderTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, DATA.Key3Code, "
    "MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo1 ) AS suryo1, SUM( DATA.suryo2 ) AS suryo2, "
    "SUM( DATA.suryo3 ) AS suryo3, SUM( DATA.kingaku1 ) AS kingaku1, SUM( DATA.kingaku2 ) AS "
    "kingaku2, SUM( DATA.kingaku3 ) AS kingaku3, SUM( DATA.kingaku4 ) AS kingaku4, SUM( "
    "DATA.kingaku5 ) AS kingaku5, SUM( DATA.kingaku6 ) AS kingaku6, SUM( DATA.kingaku7 ) AS "
    "kingaku7, SUM( DATA.kingaku8 ) AS kingaku8, SUM( DATA.suryo5 ) AS suryo5, SUM( "
    "DATA.kingaku10 ) AS kingaku10, SUM( DATA.kingaku11 ) AS kingaku11 FROM ( ";

// The dated master joins use the end of the slip-date window, so this must stay equal to the end
// date in OrderSummaryRow and to the upper bound in kOrderSummaryJan.
const std::string kOrderSummaryDateText = "20240131";
// Expected in every text of both lists. It is kept apart from the date window because the purchase
// list puts its subject condition between the two.
constexpr char kKinds[] = "AND ( DITL.NJucdMkbn IN ( 0, 1, 2, 3 ) ) ";
constexpr char kOrderSummaryJan[] = "AND ( HEAD.NJuchYmd1 BETWEEN 20240101 AND 20240131 ) ";

// The kind is tested on both the slip and the line. The text ends inside the ON clause, so
// conditions can be appended directly as further AND terms. There are no table slots, since these
// lists read a single table pair and need no union.
std::string OrderSummaryFrom(int kind) {
  const std::string k = std::to_string(kind);
  return "FROM NJuch HEAD INNER JOIN NJucd DITL ON  ( HEAD.NJuchID = DITL.NJucdNHedID ) AND ( "
         "DITL.NJucdConditionClass = 1 ) AND ( HEAD.NJuchConditionClass = 1 ) AND ( "
         "DITL.NJucdDkbn = " +
         k + " ) AND ( HEAD.NJuchDkbn = " + k + " ) ";
}

// Conditions come before the joins because they continue the ON clause of the slip join; range
// conditions come after the joins because they may read joined masters. Leaving out the last
// argument expects a text with no WHERE.
std::string OrderSummaryExpected(const char* totals, const char* values, int kind,
                                 const std::string& keys, const std::string& conditions,
                                 const std::string& joins, const std::string& where = "") {
  return totals +
         ("SELECT " + keys + values + OrderSummaryFrom(kind) + conditions + joins + where) +
         ") DATA " + kKeyGrouping;
}

// Starting point for both lists: department, staff and no third key (0, 1, 21), with every filter
// switch at 0. Each case overrides only the fields it is about, so a difference in the text can be
// traced to them.
ConditionRow OrderSummaryRow() {
  return SharedFields(20240101, 20240131, 0, 1, 21)
      .Short("sh_deliveryflg", 0)
      .Short("sh_orderdispmode", 0)
      .Short("sh_kobetuorder", 0)
      .Short("sh_hikiateorder", 0)
      .Short("sh_zaikoorder", 0)
      .Short("sh_tehaiorder", 0);
}

// The expected select items for key types 0, 1 and 21, in the order OrderSummaryRow gives them.
const std::string kOrderSummaryDeptStaff = KeyItems({kDepartmentKey, kEmployeeKey, kNoKey});

TEST_F(OrderSummary, OrdersReceivedByTheirSwitches) {
  // Customer and product are joined whatever the keys are. Department and employee are here only
  // because the default keys use them; the order-date case below drops both.
  const std::string joins = CustomerJoin("HEAD.NJuchLink1OldID", kOrderSummaryDateText) +
                            ProductJoin("DITL.NJucdNSmsmOldID", kOrderSummaryDateText) +
                            DepartmentJoin("HEAD.NJuchBmnOldID", kOrderSummaryDateText) +
                            EmployeeJoin("HEAD.NJuchTanOldID", kOrderSummaryDateText);
  // One case of the table. The name goes to the trace, and the last three fields are the parts of
  // the statement that may vary between cases.
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string keys;
    std::string conditions;
    std::string joins;
  };
  // The conditions every case shares. The delivery window and the open-line filter are appended
  // after it, which fixes their place in the text.
  const std::string base = std::string(kKinds) + kOrderSummaryJan;
  // The window on NJuchYmd2 is expected only for delivery flag 1 with bounds that are not both 0.
  // In the last case types 37 and 39 are read from the slip itself and add no join, while type 17
  // reuses the customer master that is joined anyway.
  const Row rows[] = {
      {"no delivery window, every line; the window fields are not read", OrderSummaryRow(),
       kOrderSummaryDeptStaff, base, joins},
      {"delivery window",
       OrderSummaryRow()
           .Short("sh_deliveryflg", 1)
           .Long("sh_startdateex", 20240201)
           .Long("sh_enddateex", 20240301),
       kOrderSummaryDeptStaff, base + "AND ( HEAD.NJuchYmd2 BETWEEN 20240201 AND 20240301 ) ",
       joins},
      {"delivery window with both bounds 0 adds nothing",
       OrderSummaryRow()
           .Short("sh_deliveryflg", 1)
           .Long("sh_startdateex", 0)
           .Long("sh_enddateex", 0),
       kOrderSummaryDeptStaff, base, joins},
      {"delivery flag 2 ignores the bounds",
       OrderSummaryRow()
           .Short("sh_deliveryflg", 2)
           .Long("sh_startdateex", 20240201)
           .Long("sh_enddateex", 20240301),
       kOrderSummaryDeptStaff, base, joins},
      {"open lines only, before the joins", OrderSummaryRow().Short("sh_orderdispmode", 1),
       kOrderSummaryDeptStaff, base + "AND ( DITL.NJucdSumiFlg = 0 ) ", joins},
      {"order dates are slip columns without an ID",
       OrderSummaryRow()
           .Short("sh_goto_type", 37)
           .Short("sh_betu_type", 39)
           .Short("sh_betusyukei_type", 17),
       KeyItems({{"NULL", "HEAD.NJuchYmd1"}, {"NULL", "HEAD.NJuchYmd2"}, kCustomerKey}), base,
       CustomerJoin("HEAD.NJuchLink1OldID", kOrderSummaryDateText) +
           ProductJoin("DITL.NJucdNSmsmOldID", kOrderSummaryDateText)},
  };
  // All cases run on the same list object, so each call must also replace the previous text
  // completely.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The named pointer keeps the recordset alive during the call, which receives only a raw
    // pointer.
    const ado::RecordsetPtr condition = row.condition.Build();
    ASSERT_EQ(list()->SetReceiveCondition(condition.get()), com::S_OK);
    EXPECT_EQ(Text(), OrderSummaryExpected(kReceiveTotals, kReceiveValues, 80, row.keys,
                                           row.conditions, row.joins));
  }
}

TEST_F(OrderSummary, PurchaseOrdersBySubject) {
  // The supplier master hangs on the same slip column, NJuchLink1OldID, that links the customer
  // for received orders. The rest of the joins keep the order used there.
  const std::string joins = SupplierJoin("HEAD.NJuchLink1OldID", kOrderSummaryDateText) +
                            ProductJoin("DITL.NJucdNSmsmOldID", kOrderSummaryDateText) +
                            DepartmentJoin("HEAD.NJuchBmnOldID", kOrderSummaryDateText) +
                            EmployeeJoin("HEAD.NJuchTanOldID", kOrderSummaryDateText);
  // Only the subject condition varies here, so keys, joins and dates are left out of the table and
  // passed as fixed values below.
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string subjects;
  };
  // The switches sh_kobetuorder, sh_hikiateorder, sh_zaikoorder and sh_tehaiorder add NJuchKamoku
  // 0, 1, 2 and 3 in that order. One value gives an equality, several give an IN list, and none
  // gives no condition. The arrangement switch is once passed as a 4-byte integer and must count
  // the same.
  const Row rows[] = {
      {"no subject switch: every subject", OrderSummaryRow(), ""},
      {"stock orders alone: an equality", OrderSummaryRow().Short("sh_zaikoorder", 1),
       "AND ( HEAD.NJuchKamoku = 2 ) "},
      {"individual and arrangement orders",
       OrderSummaryRow().Short("sh_kobetuorder", 1).Long("sh_tehaiorder", 1),
       "AND ( HEAD.NJuchKamoku IN ( 0, 3 ) ) "},
      {"all four",
       OrderSummaryRow()
           .Short("sh_kobetuorder", 1)
           .Short("sh_hikiateorder", 1)
           .Short("sh_zaikoorder", 1)
           .Short("sh_tehaiorder", 1),
       "AND ( HEAD.NJuchKamoku IN ( 0, 1, 2, 3 ) ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr condition = row.condition.Build();
    ASSERT_EQ(list()->SetOrderCondition(condition.get()), com::S_OK);
    // The subject condition stands between the line kinds and the slip-date window.
    EXPECT_EQ(Text(), OrderSummaryExpected(kOrderTotals, kOrderValues, 85, kOrderSummaryDeptStaff,
                                           kKinds + row.subjects + kOrderSummaryJan, joins));
  }
}

// Ranges become WHERE terms, unlike the other filters of these lists, which stay in the ON clause.
TEST_F(OrderSummary, ProjectGroupRangesAndProjectKeys) {
  // Type 44 groups by project 1. Type 21 removes the second key and the third is already 21, so
  // neither the department nor the employee join is expected.
  ConditionRow row = OrderSummaryRow().Short("sh_goto_type", 44).Short("sh_betu_type", 21);
  // An empty upper bound leaves a lower limit only: the project's group code must be at least 'A'.
  Range(row, 1, 47, "A", "");
  // Slot 2 is left alone, which shows that a gap between used slots does no harm. The empty lower
  // bound leaves only the upper limit 'Z9'.
  Range(row, 3, 13, "", "Z9");
  const ado::RecordsetPtr condition = row.Build();
  ASSERT_EQ(list()->SetReceiveCondition(condition.get()), com::S_OK);
  // The project join serves the first key. The product class 3 join is needed by the second range
  // alone, since no key reads it, and without it the WHERE would name an unknown alias.
  const std::string joins =
      CustomerJoin("HEAD.NJuchLink1OldID", kOrderSummaryDateText) +
      ProductJoin("DITL.NJucdNSmsmOldID", kOrderSummaryDateText) +
      "LEFT OUTER JOIN Pj DITL_PJ1_CODE ON (DITL_PJ1_CODE.PjID = DITL.NJucdPj1ID ) " +
      ProductClassJoin(3, kOrderSummaryDateText);
  // Both ranges share one WHERE and are linked by AND in slot order. The project group term tests
  // the line's own project ID and not a column of the joined project master.
  EXPECT_EQ(Text(),
            OrderSummaryExpected(
                kReceiveTotals, kReceiveValues, 80,
                KeyItems({{"DITL_PJ1_CODE.PjID", "DITL_PJ1_CODE.PjCode"}, kNoKey, kNoKey}),
                std::string(kKinds) + kOrderSummaryJan, joins,
                "WHERE " + ProjectGroup("DITL.NJucdPj1ID", "100", "( PjGroupCode >= 'A' ) ") +
                    "AND ( DITL_NSMSM_NEMS_SKBN3.NEmsCode <= 'Z9' ) "));
}

}  // namespace
}  // namespace qsummary_test
