/*
 * Builds the shipment statement from the shared summary steps alone: one builder select per slip
 * line, doubled over the archive tables and then totalled by key.
 */
#include "querygen/reports/SummaryList/ShipmentSummary.h"

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/reports/SummaryList/SummaryFrame.h"

namespace qgen::summary {
namespace {

// Quantity and amount are taken as they stand, without a test on NDfMkbn or NDfKu, so every line
// of a selected slip counts.
constexpr char kShipmentRows[] =
    "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS Key3Code, "
    "DITL.NDfSketa AS sketa, DITL.NDfSuryo AS suryo, DITL.NDfKingaku AS kingaku ";
constexpr char kShipmentTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, DATA.Key3Code, "
    "MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo ) AS suryo, SUM( DATA.kingaku ) AS kingaku FROM "
    "(";

}  // namespace

std::string MakeShipmentSummaryQuery(const ConditionReader& condition) {
  CNDfQCraftman builder;
  SetUpSummary(builder, condition, 1, 30);
  const std::string selectList = ReadSummaryKeys(builder, condition).Rows(kShipmentRows);

  builder.BuildSelectFrom(selectList, 0, {1});
  AddSlipDateWindow(builder, condition, "NDfhYmd1");
  builder.AddKeyJoins(key::kCustomer);
  builder.AddKeyJoins(key::kProduct);
  AddKeyJoinsOf(builder, condition, {kKey1, kKey2, kKey3, kRangeKind1, kRangeKind2, kRangeKind3});
  AppendKeyRanges(builder, condition, kSalesSlipRanges);

  // The text is taken only after the ranges are in, so that they limit the archive rows as well.
  return TotalsOver(kShipmentTotals, SalesArchiveUnionOf(builder.GetText()), kKeyGrouping);
}

}  // namespace qgen::summary
