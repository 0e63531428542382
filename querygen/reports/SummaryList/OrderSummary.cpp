/*
 * Builds both order lists with one routine, MakeOrderListQuery, steered by a constant OrderList
 * record that the two public functions choose. The routine sets up a builder, reads the key
 * columns, writes a select that gives one row per order line, and wraps it in the totals. The row
 * template and the totals template form a pair: a column the totals name must be an alias in the
 * rows.
 */
#include "querygen/reports/SummaryList/OrderSummary.h"

#include <cstdint>
#include <vector>

#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NJucQCraftman.h"
#include "querygen/reports/SummaryList/SummaryFrame.h"

namespace qgen::summary {
namespace {

// Quantities count only on lines with NJucdMkbn 0. Take NJucdSuryo 10, NJucdHaraiRuikei 3,
// NJucdRuikei 2 and NJucdTanka 100: suryo4 is 3, kingaku9 300 and kingaku10 200. While the line is
// open the remaining 5 stand in suryo3; with NJucdSumiFlg 1 and type 1 they move to suryo5, and
// kingaku11 is 500. A closed line of another kind puts its whole NJucdKingaku in one column by its
// type: 25 in kingaku9, 50 or 2 in kingaku10, 1 in kingaku11.
constexpr char kReceiveRows[] =
    "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS Key3Code, "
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
// The sketa of a group is the largest among its lines, where lines other than kind 0 bring 0. The
// text stops after "FROM ( ", which TotalsOver completes.
constexpr char kReceiveTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, DATA.Key3Code, "
    "MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo1 ) AS suryo1, SUM( DATA.suryo2 ) AS suryo2, "
    "SUM( DATA.suryo3 ) AS suryo3, SUM( DATA.kingaku1 ) AS kingaku1, SUM( DATA.kingaku2 ) AS "
    "kingaku2, SUM( DATA.kingaku3 ) AS kingaku3, SUM( DATA.kingaku4 ) AS kingaku4, SUM( "
    "DATA.kingaku5 ) AS kingaku5, SUM( DATA.kingaku6 ) AS kingaku6, SUM( DATA.kingaku7 ) AS "
    "kingaku7, SUM( DATA.kingaku8 ) AS kingaku8, SUM( DATA.suryo4 ) AS suryo4, SUM( DATA.suryo5 "
    ") AS suryo5, SUM( DATA.kingaku9 ) AS kingaku9, SUM( DATA.kingaku10 ) AS kingaku10, SUM( "
    "DATA.kingaku11 ) AS kingaku11 FROM ( ";
// Here the remainder is NJucdSuryo less NJucdRuikei alone, so there is no suryo4 or kingaku9. With
// 10 ordered, NJucdRuikei 4 and NJucdTanka 100, an open line has suryo3 6 and kingaku10 400;
// closed with type 1 it has suryo3 0, suryo5 6 and kingaku11 600. On closed lines of the other
// kinds kingaku10 takes NJucdKingaku for every type except 1, which goes to kingaku11, while
// kReceiveRows accepts only types 50 and 2.
constexpr char kOrderRows[] =
    "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS Key3Code, "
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
// Leaves out suryo4 and kingaku9, which kOrderRows does not produce; naming them here would make
// the statement invalid.
constexpr char kOrderTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, DATA.Key3Code, "
    "MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo1 ) AS suryo1, SUM( DATA.suryo2 ) AS suryo2, "
    "SUM( DATA.suryo3 ) AS suryo3, SUM( DATA.kingaku1 ) AS kingaku1, SUM( DATA.kingaku2 ) AS "
    "kingaku2, SUM( DATA.kingaku3 ) AS kingaku3, SUM( DATA.kingaku4 ) AS kingaku4, SUM( "
    "DATA.kingaku5 ) AS kingaku5, SUM( DATA.kingaku6 ) AS kingaku6, SUM( DATA.kingaku7 ) AS "
    "kingaku7, SUM( DATA.kingaku8 ) AS kingaku8, SUM( DATA.suryo5 ) AS suryo5, SUM( "
    "DATA.kingaku10 ) AS kingaku10, SUM( DATA.kingaku11 ) AS kingaku11 FROM ( ";

// Holds what differs between the two lists; the strings are literals, so the pointers stay valid
// for the whole run.
struct OrderList {
  int32_t customerSide;
  int16_t slipKind;
  int16_t partyKind;
  const char* rows;
  const char* totals;
  bool bySubject;  // the purchase orders' filter on the order subject NJuchKamoku
};

constexpr OrderList kReceive{1, 80, key::kCustomer, kReceiveRows, kReceiveTotals, false};
constexpr OrderList kOrder{0, 85, key::kSupplier, kOrderRows, kOrderTotals, true};

// The template is chosen by bySubject, so a record with that flag set must carry kOrderTotals:
// kReceiveTotals would ask for columns that kOrderRows lacks.
std::string FormatRows(const OrderList& list, const SummaryKeys& keys) {
  // The two templates are distinct literals so that each is checked against its arguments.
  return list.bySubject ? keys.Rows(kOrderRows) : keys.Rows(kReceiveRows);
}

std::string MakeOrderListQuery(const OrderList& list, const ConditionReader& condition) {
  CNJucQCraftman builder;
  SetUpSummary(builder, condition, list.customerSide, list.slipKind);
  const std::string selectList = FormatRows(list, ReadSummaryKeys(builder, condition));
  // For the received list the vector is empty, so the NJuchKamoku call below adds no filter.
  const std::vector<int16_t> subjects =
      list.bySubject ? ReadSwitchedCodes(condition, kOrderSubjectSwitches) : std::vector<int16_t>{};

  builder.BuildSelectFrom(selectList, {1});
  // Kinds 1 to 3 stay in for their amounts, although the templates give them no quantity.
  builder.AddQualifiedShortInList(kConnectorAnd, "DITL", "NJucdMkbn", {0, 1, 2, 3});
  // No subject switch set leaves every order subject in.
  builder.AddQualifiedShortInList(kConnectorAnd, "HEAD", "NJuchKamoku", subjects);
  AddSlipDateWindow(builder, condition, "NJuchYmd1");
  // This window comes on top of the one on NJuchYmd1, so an order must satisfy both.
  if (condition.ReadConditionNumber("sh_deliveryflg") == 1) {
    const int32_t end = condition.ReadConditionNumber("sh_enddateex");
    const int32_t start = condition.ReadConditionNumber("sh_startdateex");
    builder.AddQualifiedRange(kConnectorAnd, "HEAD", "NJuchYmd2", start, end);
  }
  // With only open lines left, suryo5 and kingaku11 come out as 0, because both need NJucdSumiFlg
  // 1.
  if (condition.ReadConditionNumber("sh_orderdispmode") == 1)
    builder.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "DITL", "NJucdSumiFlg", 0);
  // The party and the product first: the joins of their classes, staff and departments hang on
  // their aliases.
  builder.AddKeyJoins(list.partyKind);
  builder.AddKeyJoins(key::kProduct);
  // The range kinds need joins of their own, as a range may rest on a master that is not among the
  // three keys.
  AddKeyJoinsOf(builder, condition, {kKey1, kKey2, kKey3, kRangeKind1, kRangeKind2, kRangeKind3});
  AppendKeyRanges(builder, condition, kSalesSlipRanges);

  return TotalsOver(list.totals, builder.GetText(), kKeyGrouping);
}

}  // namespace

std::string MakeReceiveSummaryQuery(const ConditionReader& condition) {
  return MakeOrderListQuery(kReceive, condition);
}

std::string MakeOrderSummaryQuery(const ConditionReader& condition) {
  return MakeOrderListQuery(kOrder, condition);
}

}  // namespace qgen::summary
