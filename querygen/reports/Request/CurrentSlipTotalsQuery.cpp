/*
 * Sums the current slip headers per billing party in one grouped SELECT. The side chosen by
 * sh_dkbn supplies the slip kinds and decides which party master fills the derived table MASTER,
 * whose common column names let the outer join and GROUP BY serve both sides.
 */
#include "querygen/reports/Request/CurrentSlipTotalsQuery.h"

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/PartyMasters.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

std::string MakeCurrentSlipTotalsQuery(const ConditionReader& condition) {
  const auto dkbn = condition.ReadConditionLowShort("sh_dkbn");
  const int32_t stdDate = condition.ReadConditionNumber("sh_stddate");
  // Read like the billing party of the sibling texts, though this text does not depend on it: a
  // condition without the field fails.
  condition.ReadConditionNumber("sh_ocdoldid");
  // The party master sub-select exists for the two sides only.
  if (dkbn != side::kCustomers && dkbn != side::kSuppliers) {
    // Refusing here guarantees that one of the two sub-selects below is written; otherwise the
    // parenthesis of the INNER JOIN would stay empty.
    ThrowInvalidArgument(
        CQCraftman::Format("sh_dkbn %d is neither 2 (customers) nor 0 (suppliers)", int32_t{dkbn}));
  }
  const TradeSide& side = TradeSideOf(dkbn);

  CQCraftman q;
  q.SetStdDate(stdDate);
  // A trade header of class 7 with amounts 1000 and 100 adds 1100 to NSstMiuri and nothing to
  // NSstGonyu; a money header with first amount 500 adds 500 to NSstGonyu, its second amount being
  // ignored. Headers of other kinds add 0 but can still produce a row of zeros.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT %d AS NSstDkbn, MasterOcdOldID AS NSstMstOldID, SUM(CASE WHEN NDfhDkbn = %d AND "
      "(NDfhDenku = 0 OR NDfhDenku = 7) THEN NDfhKingaku1 + NDfhKingaku2 ELSE 0 END) AS "
      "NSstMiuri, SUM(CASE NDfhDkbn WHEN %d THEN NDfhKingaku1 ELSE 0 END) AS NSstGonyu FROM "
      "NDfh INNER JOIN ( ",
      int32_t{dkbn}, int32_t{side.tradeKind}, int32_t{side.moneyKind});
  if (dkbn == 2) {
    // The customer table is joined to itself, party to billing party. If party 7 bills through 3
    // and 3 through itself, slips of 7 count under 3; if 3 bills through another party, they are
    // left out.
    q.AddConditionFormat(
        kConnectorNone,
        "SELECT NTMSM_TCD.NTmsmOldID AS MasterOldID, NTMSM_TCD.NTmsmStartDate AS "
        "MasterStartDate, NTMSM_TCD.NTmsmEndDate AS MasterEndDate, NTMSM_OCD.NTmsmOldID AS "
        "MasterOcdOldID FROM NTmsm NTMSM_TCD INNER JOIN NTmsm NTMSM_OCD ON  ( "
        "NTMSM_OCD.NTmsmOldID = NTMSM_TCD.NTmsmOcdOldID ) AND ( NTMSM_OCD.NTmsmOldID = "
        "NTMSM_OCD.NTmsmOcdOldID ) AND ( NTMSM_OCD.NTmsmStartDate <= %ld AND %ld < "
        "NTMSM_OCD.NTmsmEndDate ) ",
        stdDate, stdDate);
  } else if (dkbn == 0) {
    q.AddConditionFormat(
        kConnectorNone,
        "SELECT NRMSM_TCD.NRmsmOldID AS MasterOldID, NRMSM_TCD.NRmsmStartDate AS "
        "MasterStartDate, NRMSM_TCD.NRmsmEndDate AS MasterEndDate, NRMSM_OCD.NRmsmOldID AS "
        "MasterOcdOldID FROM NRmsm NRMSM_TCD INNER JOIN NRmsm NRMSM_OCD ON  ( "
        "NRMSM_OCD.NRmsmOldID = NRMSM_TCD.NRmsmOcdOldID ) AND ( NRMSM_OCD.NRmsmOldID = "
        "NRMSM_OCD.NRmsmOcdOldID ) AND ( NRMSM_OCD.NRmsmStartDate <= %ld AND %ld < "
        "NRMSM_OCD.NRmsmEndDate ) ",
        stdDate, stdDate);
  }
  // The party row's own validity is tested here, not in the sub-select, which tests the billing
  // party's row only. Without it a party with several dated rows would count each slip once per
  // row.
  q.AddConditionFormat(
      kConnectorNone,
      ") MASTER ON  ( MASTER.MasterOldID = NDfhLink1OldID ) AND ( MASTER.MasterStartDate <= "
      "%ld AND %ld < MASTER.MasterEndDate ) ",
      stdDate, stdDate);
  q.AddShortCompare(kConnectorWhere, kOpEqual, "NDfhConditionClass", 1);
  q.Append("GROUP BY MASTER.MasterOcdOldID");
  return q.GetText();
}

}  // namespace qgen
