/*
 * Builds the order list and the check list from one shared set of conditions. The two differ in
 * their head, their sort texts and the connector that begins the conditions.
 */
#include "querygen/reports/SlipRegist/proc/OrderListQueries.h"

#include <array>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/SlipRegist/proc/CheckListHeads.h"
#include "querygen/reports/SlipRegist/proc/OrderKindFlags.h"
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"

namespace qproc {
namespace {

using Orders = std::array<std::string_view, 3>;

// The connector goes to the kind test alone, which depends on no user input. It must stay first,
// so that the optional conditions after it can continue with AND.
void AddListConditions(CQCraftman& q, const ConditionReader& condition, int16_t kind,
                       int32_t kindConnector) {
  AddSlipKindMatch(q, kindConnector, "NJuchDkbn", kind);
  // Order kinds are those of purchase orders.
  if (kind == 85)
    AddOrderKindCondition(q, condition);
  AddApprovalStateCondition(q, condition, "NJuchCheckDate");
  AddSlipDateRange(q, condition, qgen::kConnectorAnd, "NJuchYmd1");
  AddSlipNumberRange(q, condition, "NJuchDenno");
  AddInputDateRange(q, condition, "NJuchInputDate");
  AddInputUserCondition(q, condition, "NJuchInputUserID");
}

}  // namespace

void MakeNJucListQuery(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  q.Append(
      "SELECT NJUCH.*, NJUCD.* FROM NJuch NJUCH INNER JOIN NJucd NJUCD ON  ( NJuchID = "
      "NJucdNHedID ) ");
  // An inner join's ON clause filters like a WHERE, so AND can continue it here.
  AddListConditions(q, condition, kind, qgen::kConnectorAnd);
  // Each text ends with the slip id and line number, which keeps the lines of a slip together when
  // dates or numbers are equal.
  AppendDisplayOrder(q, condition,
                     Orders{"ORDER BY NJuchYmd1, NJuchInputDate, NJuchID, NJucdEda ",
                            "ORDER BY NJuchDenno, NJuchInputDate, NJuchID, NJucdEda ",
                            "ORDER BY NJuchInputDate, NJuchID, NJucdEda "});
}

void MakeNJucCheckListQuery(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  q.Append(kNJucCheckListHead);
  // The outer join keeps slips without noted lines: the conditions go in a WHERE, not the ON.
  AddListConditions(q, condition, kind, qgen::kConnectorWhere);
  AppendDisplayOrder(q, condition, kCheckListOrders);
}

}  // namespace qproc
