#include "querygen/reports/RankingList/RankingQuery.h"

#include <vector>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/ReportKeys.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/reports/RankingList/RankingColumns.h"

namespace qgen {
namespace {

constexpr const char* kJoinedKeyFields[] = {
    "sh_goto_type",     "sh_betu_type",     "sh_betusyukei_type",
    "sh_koumoku1_type", "sh_koumoku2_type", "sh_koumoku3_type",
};

// Sales slips of the arrival basis (NDfhKijun 1, 2) with their arrival date NDfhYmd3 in a range
// (sh_shipment 1) or not yet set (2).
void AddArrivalConditions(CNDfQCraftman& q, const ConditionReader& condition) {
  const int32_t arrival = condition.ReadConditionNumber("sh_shipment");
  if (arrival != 1 && arrival != 2)
    return;
  q.AddShortInList(kConnectorAnd, "NDfhKijun", {1, 2});
  if (arrival == 1) {
    q.AddRange(kConnectorAnd, "NDfhYmd3", condition.ReadConditionNumber("sh_shipmentfrom"),
               condition.ReadConditionNumber("sh_shipmentto"));
  } else {
    q.AddCompare(kConnectorAnd, kOpEqual, "NDfhYmd3", 0);
  }
}

}  // namespace

std::string MakeRankingQuery(RankingSide side, const ConditionReader& condition) {
  const RankingTwin& twin = TwinOf(side);
  CNDfQCraftman q;
  q.SetCustomerSide(twin.customerSide);
  q.SetOcdSide(condition.ReadConditionNumber(twin.ocdField) == 1 ? 1 : 0);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  q.AddSlipKind(twin.slipKind);

  const std::string selectList = MakeRankingSelectList(side, q, condition);
  const std::string slipClasses = MakeSlipClassText(side, condition);
  const std::string order = MakeRankingOrder(side, condition);

  // The table names stay slots: the branch is filled once for each table pair below.
  q.BuildSelectFrom(selectList, 0, {1});
  q.Append(slipClasses);
  q.AddQualifiedRange(kConnectorAnd, "HEAD", "NDfhYmd1",
                      condition.ReadConditionNumber("sh_startdate"),
                      condition.ReadConditionNumber("sh_enddate"));
  if (side == RankingSide::kSales) {
    AddArrivalConditions(q, condition);
  } else {
    // One purchase account only, 0 included.
    q.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "HEAD", "NDfhKamoku",
                               condition.ReadConditionLowShort("sh_kmk"));
  }

  // The party and the product first: the class keys' joins hang on their aliases.
  q.AddKeyJoins(twin.partyKey);
  q.AddKeyJoins(key::kProduct);
  for (const char* field : kJoinedKeyFields) {
    const int16_t kind = condition.ReadConditionLowShort(field);
    NamingKeyField(field, [&] { q.AddKeyJoins(kind); });
  }

  AppendKeyRanges(q, condition, {.projectGroups = true, .equalityForEqualBounds = true});

  // Only the two table slots are filled: a "%s" inside a range text is a value and stays.
  const std::string& branch = q.GetText();
  std::string text(twin.outerSelect);
  text.append(SalesArchiveUnionOf(branch));
  text.append(") DATA ");
  text.append(twin.grouping);
  text.append(order);
  return text;
}

}  // namespace qgen
