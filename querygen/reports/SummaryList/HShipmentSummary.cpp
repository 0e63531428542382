#include "querygen/reports/SummaryList/HShipmentSummary.h"

#include "querygen/builder/NSykQCraftman.h"
#include "querygen/reports/SummaryList/SummaryFrame.h"

namespace qgen::summary {
namespace {

constexpr char kHShipmentRows[] =
    "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS Key3Code, "
    "CASE DITL.NSykdMkbn WHEN 0 THEN DITL.NSykdSketa ELSE 0 END AS sketa, CASE DITL.NSykdMkbn "
    "WHEN 0 THEN DITL.NSykdSuryo ELSE 0 END AS suryo1, CASE DITL.NSykdMkbn WHEN 0 THEN "
    "DITL.NSykdRuikei ELSE 0 END AS suryo2, CASE DITL.NSykdMkbn WHEN 0 THEN DITL.NSykdRuikei2 "
    "ELSE 0 END AS suryo3, CASE DITL.NSykdMkbn WHEN 0 THEN DITL.NSykdSuryo - DITL.NSykdRuikei - "
    "DITL.NSykdRuikei2 ELSE 0 END AS suryo4, DITL.NSykdKingaku AS kingaku1, CASE DITL.NSykdMkbn "
    "WHEN 0 THEN DITL.NSykdTanka * (DITL.NSykdSuryo - DITL.NSykdRuikei - DITL.NSykdRuikei2) ELSE "
    "( CASE DITL.NSykdSumiFlg WHEN 0 THEN DITL.NSykdKingaku ELSE 0 END ) END AS kingaku2, "
    "DITL.NSykdSItem1 AS kingaku3, DITL.NSykdSItem2 AS kingaku4, DITL.NSykdSItem3 AS kingaku5, "
    "DITL.NSykdUItem1 AS kingaku6, DITL.NSykdUItem2 AS kingaku7, DITL.NSykdUItem3 AS kingaku8 ";
constexpr char kHShipmentTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, DATA.Key3Code, "
    "MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo1 ) AS suryo1, SUM( DATA.suryo2 ) AS suryo2, "
    "SUM( DATA.suryo3 ) AS suryo3, SUM( DATA.suryo4 ) AS suryo4, SUM( DATA.kingaku1 ) AS "
    "kingaku1, SUM( DATA.kingaku2 ) AS kingaku2, SUM( DATA.kingaku3 ) AS kingaku3, SUM( "
    "DATA.kingaku4 ) AS kingaku4, SUM( DATA.kingaku5 ) AS kingaku5, SUM( DATA.kingaku6 ) AS "
    "kingaku6, SUM( DATA.kingaku7 ) AS kingaku7, SUM( DATA.kingaku8 ) AS kingaku8 FROM ( ";

}  // namespace

std::string MakeHShipmentSummaryQuery(const ConditionReader& condition) {
  CNSykQCraftman builder;
  SetUpSummary(builder, condition, 1, 25);
  const std::string selectList = ReadSummaryKeys(builder, condition).Rows(kHShipmentRows);

  builder.BuildSelectFrom(selectList, {1});
  builder.AddQualifiedShortInList(kConnectorAnd, "DITL", "NSykdMkbn", {0, 1, 2, 3});
  AddSlipDateWindow(builder, condition, "NSykhYmd1");
  if (condition.ReadConditionNumber("sh_shipdispmode") == 1)
    builder.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "DITL", "NSykdSumiFlg", 0);
  builder.AddKeyJoins(key::kCustomer);
  builder.AddKeyJoins(key::kProduct);
  AddKeyJoinsOf(builder, condition, {kKey1, kKey2, kKey3, kRangeKind1, kRangeKind2, kRangeKind3});
  AppendKeyRanges(builder, condition, {.projectGroups = true, .equalityForEqualBounds = false});

  return TotalsOver(kHShipmentTotals, builder.GetText(), kKeyGrouping);
}

}  // namespace qgen::summary
