/*
 * Writes the order head, narrows it to open lines of one date, then joins the customer or supplier
 * master and tests its codes. The standard date is set first, because the join itself is given no
 * date.
 */
#include "querygen/reports/SlipRegist/proc/OpenOrderLineQuery.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/SlipRegist/proc/OrderKindFlags.h"
#include "querygen/reports/SlipRegist/proc/PartyConditions.h"
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"

namespace qproc {

void MakeNJucOpenLineQuery(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  // The order date is matched exactly, so its 0 is no open bound: it stays the date.
  q.SetStdDate(condition.ReadConditionNumber("sh_orderdate"));
  q.Append(
      "SELECT NJUCH.*, NJUCD.* FROM NJuch NJUCH INNER JOIN NJucd NJUCD ON  ( NJuchID = "
      "NJucdNHedID ) ");
  q.AddShortCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NJuchConditionClass", 1);
  AddSlipKindMatch(q, qgen::kConnectorAnd, "NJuchDkbn", kind);
  AddOrderKindCondition(q, condition);
  q.AddShortCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NJucdSumiFlg", 0);
  q.Append("AND ( NJucdRuikei = 0 )");
  // Written even for 0, which then matches only slips whose date is 0.
  q.AddCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NJuchYmd1",
               condition.ReadConditionNumber("sh_orderdate"));
  AddSlipNumberRange(q, condition, "NJuchDenno");
  AddInputDateRange(q, condition, "NJuchInputDate");
  AddInputUserCondition(q, condition, "NJuchInputUserID");
  // Table, alias and code column all follow this one flag; changing one alone would test a column
  // of a master that is not joined.
  const bool customer = kind == 80;
  q.AddJoin(qgen::kInnerJoin, customer ? "NTmsm" : "NRmsm", customer ? "NTMSM" : "NRMSM", "NJUCH",
            "NJuchLink1OldID");
  AddPartyCodeList(q, condition, "sh_vendorcode", 12, customer ? "NTmsmTcd" : "NRmsmRcd");
  q.Append("ORDER BY NJuchYmd1, NJuchDenno, NJuchID, NJucdEda ");
}

}  // namespace qproc
