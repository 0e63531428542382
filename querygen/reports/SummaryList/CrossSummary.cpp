#include "querygen/reports/SummaryList/CrossSummary.h"

#include <cstdint>

#include "platform/com/HResult.h"
#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/reports/SummaryList/SummaryFrame.h"

namespace qgen::summary {
namespace {

constexpr char kCrossRows[] =
    "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS NEmsSoOldID, %s AS "
    "NEmsSoCode, DITL_NSMSM_SCD.NSmsmOldID, DITL_NSMSM_SCD.NSmsmScd AS NSmsmCode, DITL.NDfSketa, "
    "DITL.NDfSuryo, DITL.NDfKingaku ";
constexpr char kCrossTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.NEmsSoOldID, "
    "DATA.NEmsSoCode, DATA.NSmsmOldID, DATA.NSmsmCode, MAX( DATA.NDfSketa ) AS Sketa, SUM( "
    "DATA.NDfSuryo ) AS Suryo, SUM( DATA.NDfKingaku ) AS Kingaku FROM ( ";
constexpr char kCrossGrouping[] =
    "GROUP BY DATA.Key1Code, DATA.Key2Code, DATA.NEmsSoCode, DATA.NSmsmCode, DATA.Key1ID, "
    "DATA.Key2ID, DATA.NEmsSoOldID, DATA.NSmsmOldID ORDER BY DATA.Key1Code, DATA.Key2Code, "
    "DATA.NEmsSoCode, DATA.NSmsmCode ";

}  // namespace

std::string MakeCrossSummaryQuery(const ConditionReader& condition) {
  CNDfQCraftman builder;
  builder.SetCustomerSide(0);
  builder.ReadSlipsWithoutParty();  // warehouse moves
  builder.SetStdDate(condition.ReadConditionNumber(kEndDate));
  builder.BuildJoinCatalogue();
  const int16_t first = condition.ReadConditionLowShort(kKey1);
  if (first != key::kShippingWarehouse && first != key::kReceivingWarehouse) {
    throw com::ComError(com::E_INVALIDARG,
                        "sh_goto_type of the cross summary must be a warehouse (34 or 35)");
  }
  // A move's lines carry 71 on the shipping side and 72 on the receiving side.
  builder.AddSlipKind(first == key::kReceivingWarehouse ? 72 : 71);
  const KeyColumns k1 = ReadKeyColumns(builder, condition, kKey1);
  const KeyColumns k2 = ReadKeyColumns(builder, condition, kKey2);
  const int16_t oppositeKind =
      first == key::kShippingWarehouse ? key::kReceivingWarehouse : key::kShippingWarehouse;
  const KeyColumns opposite{builder.GetOldIdColumn(oppositeKind),
                            builder.GetCodeColumn(oppositeKind)};
  const std::string selectList =
      CQCraftman::Format(kCrossRows, k1.id, k1.code, k2.id, k2.code, opposite.id, opposite.code);

  builder.BuildSelectFrom(selectList, 0, {1});
  AddSlipDateWindow(builder, condition, "NDfhYmd1");
  builder.AddKeyJoins(key::kReceivingWarehouse);
  builder.AddKeyJoins(key::kShippingWarehouse);
  builder.AddKeyJoins(key::kProduct);
  AddKeyJoinsOf(builder, condition, {kKey1, kKey2, kRangeKind1, kRangeKind2, kRangeKind3});
  AppendKeyRanges(builder, condition, {.projectGroups = false, .equalityForEqualBounds = false});

  return TotalsOver(kCrossTotals, SalesArchiveUnionOf(builder.GetText()), kCrossGrouping);
}

}  // namespace qgen::summary
