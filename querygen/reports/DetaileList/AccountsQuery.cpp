/*
 * Fills one fixed SQL template per side with dates, slip kinds and, for suppliers, the account and
 * its balance column. The innermost union gives signed amounts per party: movements of current and
 * archived slips with flg 0, carried balances with flg 1. The middle level adds them up per
 * billing party, and the outer level lists the billing parties with that sum. The values after
 * each template must stand in the order of its places, since nothing else ties them together.
 */
#include "querygen/reports/DetaileList/AccountsQuery.h"

#include <string_view>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/TextFormat.h"

namespace qgen {
namespace {

// S the reference day, C the carry-over date: slips are counted when C < date <= S, and every
// party row joined must be valid on S.
std::string CustomerAccounts(int32_t s, int32_t c) {
  // Example: B bills to A, and A to itself. Balances at C of 100 for A and 50 for B give one flg 1
  // row of 150 for A. A counted sales slip of B with amounts 30 and 3 gives +33, a deposit slip of
  // A with 20 gives -20; both have flg 0 and are grouped under A through NTmsmOcdOldID. A is
  // listed with 163, B has no row of its own. The flg 1 rows are already summed over the parties
  // beneath, so the flg test keeps just those of self-billing parties and passes none up a second
  // time.
  return Format(
      "SELECT NTMSM.NTmsmOldID AS TcdID, NTMSM.NTmsmTcd AS Tcd, ISNULL( NDFH_NTMSM.Kingaku, 0 ) "
      "AS Kingaku FROM NTmsm NTMSM LEFT OUTER JOIN ( SELECT NTMSM_BASE.NTmsmOcdOldID, SUM( "
      "NDFH_ZAN.Kingaku ) AS Kingaku"
      " FROM ( SELECT 0 AS flg, NDfhLink1OldID AS LinkOldID, CASE WHEN ( NDFH_BASE.NDfhDkbn = %d "
      ") THEN NDFH_BASE.NDfhKingaku1 + NDFH_BASE.NDfhKingaku2 WHEN ( NDFH_BASE.NDfhDkbn = %d ) "
      "THEN NDFH_BASE.NDfhKingaku1 * -1 END AS Kingaku FROM NDfh NDFH_BASE WHERE ( "
      "NDFH_BASE.NDfhConditionClass = 1 )AND ( ( ( NDFH_BASE.NDfhDkbn = %d ) AND ( "
      "NDFH_BASE.NDfhDenku IN ( %d, %d ) ) ) OR ( NDFH_BASE.NDfhDkbn = %d ) ) AND ( %ld < "
      "NDFH_BASE.NDfhYmd1 AND NDFH_BASE.NDfhYmd1 <= %ld )"
      " UNION ALL SELECT 0 AS flg, NDfhLink1OldID AS LinkOldID, CASE WHEN ( "
      "OLDNDFH_BASE.NDfhDkbn = %d ) THEN OLDNDFH_BASE.NDfhKingaku1 + OLDNDFH_BASE.NDfhKingaku2 "
      "WHEN ( OLDNDFH_BASE.NDfhDkbn = %d ) THEN OLDNDFH_BASE.NDfhKingaku1 * -1 END AS Kingaku "
      "FROM OldNDfh OLDNDFH_BASE WHERE ( OLDNDFH_BASE.NDfhConditionClass = 1 )AND ( ( ( "
      "OLDNDFH_BASE.NDfhDkbn = %d ) AND ( OLDNDFH_BASE.NDfhDenku IN ( %d, %d ) ) ) OR ( "
      "OLDNDFH_BASE.NDfhDkbn = %d ) ) AND ( %ld < OLDNDFH_BASE.NDfhYmd1 AND "
      "OLDNDFH_BASE.NDfhYmd1 <= %ld )"
      " UNION ALL SELECT 1 AS flg, NTMSM_MAIN.NTmsmOldID AS LinkOldID, "
      "SUM(NZAN_BASE.NZanZan1) AS Kingaku FROM NTmsm NTMSM_MAIN INNER JOIN NTmsm NTMSM_SUB ON "
      "NTMSM_MAIN.NTmsmOldID = NTMSM_SUB.NTmsmOcdOldID LEFT OUTER JOIN NZan NZAN_BASE ON "
      "NTMSM_SUB.NTmsmOldID = NZAN_BASE.NZanMstOldID WHERE ( NZAN_BASE.NZanDkbn = 2 ) AND ( "
      "NZAN_BASE.NZanDate = %ld ) AND ( NTMSM_MAIN.NTmsmStartDate <= %d AND %d < "
      "NTMSM_MAIN.NTmsmEndDate ) AND ( NTMSM_SUB.NTmsmStartDate <= %d AND %d < "
      "NTMSM_SUB.NTmsmEndDate )"
      " GROUP BY NTMSM_MAIN.NTmsmOldID ) NDFH_ZAN INNER JOIN NTmsm NTMSM_BASE ON ( "
      "NTMSM_BASE.NTmsmOldID = NDFH_ZAN.LinkOldID ) AND ( NTMSM_BASE.NTmsmStartDate <= %ld AND "
      "%ld < NTMSM_BASE.NTmsmEndDate )"
      " WHERE ( ( flg = 0 ) OR ( NTMSM_BASE.NTmsmOldID = NTMSM_BASE.NTmsmOcdOldID ) ) GROUP BY "
      "NTMSM_BASE.NTmsmOcdOldID ) NDFH_NTMSM ON ( NTMSM.NTmsmOldID = NDFH_NTMSM.NTmsmOcdOldID )"
      " WHERE ( NTmsmStartDate <= %ld AND %ld < NTmsmEndDate ) AND ( NTMSM.NTmsmMkbn IN ( %d, %d "
      ") ) AND ( NTMSM.NTmsmOldID = NTMSM.NTmsmOcdOldID ) ORDER BY Kingaku DESC, Tcd ",
      50, 60, 50, 0, 7, 60, c, s,  //
      50, 60, 50, 0, 7, 60, c, s,  //
      c, s, s, s, s,               //
      s, s,                        //
      s, s, 0, 1);
}

// k the account (0 or 1), z its balance column.
std::string SupplierAccounts(int16_t k, std::string_view z, int32_t s, int32_t c) {
  // Works like the customer template, but both slip halves are limited to account k, and the
  // balance column z appears twice: in the SUM and in the test that leaves out zero balances. With
  // C = 100 and S = 200 a slip dated 100 is left out and one dated 200 is counted. A supplier with
  // neither slips nor a balance row is still listed, with 0, through the outer join and ISNULL.
  // The end of a master's validity is exclusive: a supplier row whose end date equals S is not
  // listed.
  return Format(
      "SELECT NRMSM.NRmsmOldID AS TcdID, NRMSM.NRmsmRcd AS Tcd, ISNULL( NDFH_NRMSM.Kingaku, 0 ) "
      "AS Kingaku FROM NRmsm NRMSM LEFT OUTER JOIN\t( SELECT NRMSM_BASE.NRmsmOcdOldID, SUM( "
      "NDFH_ZAN.Kingaku ) AS Kingaku"
      " FROM ( SELECT 0 AS flg, NDfhLink1OldID AS LinkOldID, CASE WHEN ( NDFH_BASE.NDfhDkbn = %d "
      ") THEN NDFH_BASE.NDfhKingaku1 + NDFH_BASE.NDfhKingaku2 WHEN ( NDFH_BASE.NDfhDkbn = %d ) "
      "THEN NDFH_BASE.NDfhKingaku1 * -1 END AS Kingaku FROM NDfh NDFH_BASE WHERE ( "
      "NDFH_BASE.NDfhConditionClass = 1 )AND ( ( ( NDFH_BASE.NDfhDkbn = %d ) AND ( "
      "NDFH_BASE.NDfhDenku IN ( %d, %d ) ) ) OR ( NDFH_BASE.NDfhDkbn = %d ) ) AND ( "
      "NDFH_BASE.NDfhKamoku = %d ) AND ( %ld < NDFH_BASE.NDfhYmd1 AND NDFH_BASE.NDfhYmd1 <= %ld )"
      " UNION ALL SELECT 0 AS flg, NDfhLink1OldID AS LinkOldID, CASE WHEN ( "
      "OLDNDFH_BASE.NDfhDkbn = %d ) THEN OLDNDFH_BASE.NDfhKingaku1 + OLDNDFH_BASE.NDfhKingaku2 "
      "WHEN ( OLDNDFH_BASE.NDfhDkbn = %d ) THEN OLDNDFH_BASE.NDfhKingaku1 * -1 END AS Kingaku "
      "FROM OldNDfh OLDNDFH_BASE WHERE ( OLDNDFH_BASE.NDfhConditionClass = 1 )AND ( ( ( "
      "OLDNDFH_BASE.NDfhDkbn = %d ) AND ( OLDNDFH_BASE.NDfhDenku IN ( %d, %d ) ) ) OR ( "
      "OLDNDFH_BASE.NDfhDkbn = %d ) ) AND ( OLDNDFH_BASE.NDfhKamoku = %d ) AND ( %ld < "
      "OLDNDFH_BASE.NDfhYmd1 AND OLDNDFH_BASE.NDfhYmd1 <= %ld )"
      " UNION ALL SELECT 1 AS flg, NRMSM_MAIN.NRmsmOldID AS LinkOldID, SUM(NZAN_BASE.%s) AS "
      "Kingaku FROM NRmsm NRMSM_MAIN INNER JOIN NRmsm NRMSM_SUB ON NRMSM_MAIN.NRmsmOldID = "
      "NRMSM_SUB.NRmsmOcdOldID LEFT OUTER JOIN NZan NZAN_BASE ON NRMSM_SUB.NRmsmOldID = "
      "NZAN_BASE.NZanMstOldID WHERE ( NZAN_BASE.NZanDkbn = 0 ) AND ( NZAN_BASE.NZanDate = %ld ) "
      "AND ( NZAN_BASE.%s <> 0 ) AND ( NRMSM_MAIN.NRmsmStartDate <= %d AND %d < "
      "NRMSM_MAIN.NRmsmEndDate ) AND ( NRMSM_SUB.NRmsmStartDate <= %d AND %d < "
      "NRMSM_SUB.NRmsmEndDate )"
      " GROUP BY NRMSM_MAIN.NRmsmOldID ) NDFH_ZAN INNER JOIN NRmsm NRMSM_BASE ON ( "
      "NRMSM_BASE.NRmsmOldID = NDFH_ZAN.LinkOldID ) AND ( NRMSM_BASE.NRmsmStartDate <= %ld AND "
      "%ld < NRMSM_BASE.NRmsmEndDate )"
      " WHERE ( ( flg = 0 ) OR ( NRMSM_BASE.NRmsmOldID = NRMSM_BASE.NRmsmOcdOldID ) ) GROUP BY "
      "NRMSM_BASE.NRmsmOcdOldID ) NDFH_NRMSM ON ( NRMSM.NRmsmOldID = NDFH_NRMSM.NRmsmOcdOldID )"
      " WHERE ( NRmsmStartDate <= %ld AND %ld < NRmsmEndDate ) AND ( NRMSM.NRmsmOldID = "
      "NRMSM.NRmsmOcdOldID ) ORDER BY Kingaku DESC, Tcd ",
      10, 20, 10, 0, 7, 20, k, c, s,  //
      10, 20, 10, 0, 7, 20, k, c, s,  //
      z, c, z, s, s, s, s,            //
      s, s,                           //
      s, s);
}

}  // namespace

// The default branch throws, so no path leaves the switch without a text; a new account needs a
// case of its own here.
std::string MakeAccountsDetailList(int16_t nKamoku, const ConditionReader& condition) {
  switch (nKamoku) {
    case 0:
    case 1:
      // The account and its balance column are paired only here. SupplierAccounts does not check
      // that they agree, and a wrong pair would add one account's slips to the other's carried
      // balance.
      return SupplierAccounts(nKamoku, nKamoku == 0 ? "NZanZan1" : "NZanZan2",
                              condition.ReadConditionNumber("sh_stockday"),
                              condition.ReadConditionNumber("sh_contangodate"));
    case 2:
      return CustomerAccounts(condition.ReadConditionNumber("sh_stockday"),
                              condition.ReadConditionNumber("sh_contangodate"));
    default:
      ThrowInvalidArgument(
          Format("account %d is none of 0 and 1 (suppliers) and 2 (customers)", int32_t{nKamoku}));
  }
}

}  // namespace qgen
