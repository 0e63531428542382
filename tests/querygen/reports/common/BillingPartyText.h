// The billing-party texts the ledger and the statement queries share: the party selects of the
// balance text with their WHERE and GROUP BY, and the party selects and the two orders of the
// slip lines.
#pragma once

namespace qreports_test {

// A self-join sums the balances of all parties that name the base party in NTmsmOcdOldID. The test
// on NZanDkbn stands in the ON clause, so a party without a balance row stays in the result with
// NULL sums. Both %d slots bound one validity range that includes the start date and excludes the
// end date, so they take the same date.
inline constexpr char kBalanceCustomers[] =
    "SELECT NTMSM_BASE.NTmsmTcdID AS MasterID, NTMSM_BASE.NTmsmOldID AS MasterOldID, "
    "NTMSM_BASE.NTmsmTcd AS MasterCode, NTMSM_BASE.NTmsmKeisyo AS MasterKeisyo, "
    "NTMSM_BASE.NTmsmMkbn AS MasterMkbn, NTMSM_BASE.NTmsmKancyo AS MasterKancyo, "
    "NTMSM_BASE.NTmsmSmb AS MasterSmb, NTMSM_BASE.NTmsmHasu AS MasterHasu, "
    "NTMSM_BASE.NTmsmTax AS MasterTax, NTMSM_BASE.NTmsmKai1 AS MasterKai1, "
    "NTMSM_BASE.NTmsmKaik AS MasterKaik, NTMSM_BASE.NTmsmKai2 AS MasterKai2, "
    "NTMSM_BASE.NTmsmKaib AS MasterKaib, NTMSM_BASE.NTmsmKaih AS MasterKaih, "
    "NTMSM_BASE.NTmsmSJisya AS MasterSJisya, NTMSM_BASE.NTmsmStartDate AS MasterStartDate, "
    "NTMSM_BASE.NTmsmEndDate AS MasterEndDate, SUM( NZAN_BASE.NZanZan1 ) AS NZanZan1, SUM( "
    "NZAN_BASE.NZanZan2 ) AS NZanZan2 FROM NTmsm NTMSM_BASE INNER JOIN NTmsm NTMSM_SUB ON ( "
    "NTMSM_BASE.NTmsmOldID = NTMSM_SUB.NTmsmOcdOldID ) AND ( NTMSM_SUB.NTmsmStartDate <= %d "
    "AND %d < NTMSM_SUB.NTmsmEndDate ) LEFT OUTER JOIN NZan NZAN_BASE ON ( "
    "NZAN_BASE.NZanDkbn = 2 ) AND ( NZAN_BASE.NZanMstOldID = NTMSM_SUB.NTmsmOldID ) ";

// The first condition keeps only parties that are their own billing party, so that the others
// appear only inside the sums. The date range has two more %d slots, to be filled after those of
// the select.
inline constexpr char kBalanceCustomersWhere[] =
    "WHERE ( NTMSM_BASE.NTmsmOcdOldID = NTMSM_BASE.NTmsmOldID ) AND ( "
    "NTMSM_SUB.NTmsmStartDate <= %d AND %d < NTMSM_SUB.NTmsmEndDate ) ";

// Lists all 17 plain columns of the customer select. A column added there without a sum must be
// added here too, or the server rejects the statement.
inline constexpr char kBalanceCustomersGroupBy[] =
    "GROUP BY NTMSM_BASE.NTmsmTcdID, NTMSM_BASE.NTmsmOldID, NTMSM_BASE.NTmsmTcd, "
    "NTMSM_BASE.NTmsmKeisyo, NTMSM_BASE.NTmsmMkbn, NTMSM_BASE.NTmsmKancyo, "
    "NTMSM_BASE.NTmsmSmb, NTMSM_BASE.NTmsmHasu, NTMSM_BASE.NTmsmTax, NTMSM_BASE.NTmsmKai1, "
    "NTMSM_BASE.NTmsmKaik, NTMSM_BASE.NTmsmKai2, NTMSM_BASE.NTmsmKaib, NTMSM_BASE.NTmsmKaih, "
    "NTMSM_BASE.NTmsmSJisya, NTMSM_BASE.NTmsmStartDate, NTMSM_BASE.NTmsmEndDate ";

// The constants 0 stand in for MasterMkbn, MasterKancyo and MasterSJisya, so the result has the
// same 19 columns as the customer select. Balances are taken under NZanDkbn 0 instead of 2. The
// base alias is spelled in two letter cases, which an exact comparison of texts tells apart.
inline constexpr char kBalanceSuppliers[] =
    "SELECT NRmsM_BASE.NRmsmRcdID AS MasterID, NRmsM_BASE.NRmsmOldID AS MasterOldID, "
    "NRmsM_BASE.NRmsmRcd AS MasterCode, NRMSM_BASE.NRmsmKeisyo AS MasterKeisyo, 0 AS "
    "MasterMkbn, 0 AS MasterKancyo, NRMSM_BASE.NRmsmSmb AS MasterSmb, NRMSM_BASE.NRmsmHasu "
    "AS MasterHasu, NRMSM_BASE.NRmsmTax AS MasterTax, NRMSM_BASE.NRmsmKai1 AS MasterKai1, "
    "NRMSM_BASE.NRmsmKaik AS MasterKaik, NRMSM_BASE.NRmsmKai2 AS MasterKai2, "
    "NRMSM_BASE.NRmsmKaib AS MasterKaib, NRMSM_BASE.NRmsmKaih AS MasterKaih, 0 AS "
    "MasterSJisya, NRmsM_BASE.NRmsmStartDate AS MasterStartDate, NRmsM_BASE.NRmsmEndDate AS "
    "MasterEndDate, SUM( NZAN_BASE.NZanZan1 ) AS NZanZan1, SUM( NZAN_BASE.NZanZan2 ) AS "
    "NZanZan2 FROM NRmsm NRMSM_BASE INNER JOIN NRmsm NRMSM_SUB ON ( NRMSM_BASE.NRmsmOldID = "
    "NRMSM_SUB.NRmsmOcdOldID ) AND ( NRMSM_SUB.NRmsmStartDate <= %d AND %d < "
    "NRMSM_SUB.NRmsmEndDate ) LEFT OUTER JOIN NZan NZAN_BASE ON ( NZAN_BASE.NZanDkbn = 0 ) "
    "AND ( NZAN_BASE.NZanMstOldID = NRMSM_SUB.NRmsmOldID ) ";

inline constexpr char kBalanceSuppliersWhere[] =
    "WHERE ( NRMSM_BASE.NRmsmOcdOldID = NRMSM_BASE.NRmsmOldID ) AND ( "
    "NRMSM_SUB.NRmsmStartDate <= %d AND %d < NRMSM_SUB.NRmsmEndDate ) ";

// Has 14 columns, three fewer than for customers, because the constant columns need no grouping.
inline constexpr char kBalanceSuppliersGroupBy[] =
    "GROUP BY NRMSM_BASE.NRmsmRcdID, NRMSM_BASE.NRmsmOldID, NRMSM_BASE.NRmsmRcd, "
    "NRMSM_BASE.NRmsmKeisyo, NRMSM_BASE.NRmsmSmb, NRMSM_BASE.NRmsmHasu, NRMSM_BASE.NRmsmTax, "
    "NRMSM_BASE.NRmsmKai1, NRMSM_BASE.NRmsmKaik, NRMSM_BASE.NRmsmKai2, NRMSM_BASE.NRmsmKaib, "
    "NRMSM_BASE.NRmsmKaih, NRMSM_BASE.NRmsmStartDate, NRMSM_BASE.NRmsmEndDate ";

// Begins by closing a select opened before it, and relies on that text to name the alias MASTER.
// The slots here are %ld, so they need long arguments where the balance selects take int. The
// OPTION hint asks SQL Server for the first 100 rows quickly and has to end the statement.
inline constexpr char kBalanceClose[] =
    ") NTMSM_NDFH ON  ( NTMSM_NDFH.MasterOldID = MASTER.MasterOldID ) WHERE ( "
    "MASTER.MasterStartDate <= %ld AND %ld < MASTER.MasterEndDate ) ORDER BY "
    "MASTER.MasterCode OPTION( FAST 100 ) ";

// Pairs each party with its billing party, from which MasterSmb and MasterYosi are taken. The
// inner join drops a party whose billing party is not valid on the date. A party that bills to
// itself is paired with its own row.
inline constexpr char kLineCustomers[] =
    "SELECT NTMSM_TCD.NTmsmTcdID AS MasterID, NTMSM_TCD.NTmsmOldID AS MasterOldID, "
    "NTMSM_TCD.NTmsmTcd AS MasterCode, NTMSM_TCD.NTmsmStartDate AS MasterStartDate, "
    "NTMSM_TCD.NTmsmEndDate AS MasterEndDate, NTMSM_OCD.NTmsmTcdID AS MasterOcdID, "
    "NTMSM_OCD.NTmsmOldID AS MasterOcdOldID, NTMSM_OCD.NTmsmTcd AS MasterOcdCode, "
    "NTMSM_OCD.NTmsmSmb AS MasterSmb, NTMSM_OCD.NTmsmSYosi AS MasterYosi FROM NTmsm "
    "NTMSM_TCD INNER JOIN NTmsm NTMSM_OCD ON  ( NTMSM_OCD.NTmsmOldID = "
    "NTMSM_TCD.NTmsmOcdOldID ) AND ( NTMSM_OCD.NTmsmStartDate <= %ld AND %ld < "
    "NTMSM_OCD.NTmsmEndDate ) ";

// Has nine columns to the customers' ten, as there is no MasterYosi; code that reads both results
// must not expect it here.
inline constexpr char kLineSuppliers[] =
    "SELECT NRMSM_TCD.NRmsmRcdID AS MasterID, NRMSM_TCD.NRmsmOldID AS MasterOldID, "
    "NRMSM_TCD.NRmsmRcd AS MasterCode, NRMSM_TCD.NRmsmStartDate AS MasterStartDate, "
    "NRMSM_TCD.NRmsmEndDate AS MasterEndDate, NRMSM_OCD.NRmsmRcdID AS MasterOcdID, "
    "NRMSM_OCD.NRmsmOldID AS MasterOcdOldID, NRMSM_OCD.NRmsmRcd AS MasterOcdCode, "
    "NRMSM_OCD.NRmsmSmb AS MasterSmb FROM NRmsm NRMSM_TCD INNER JOIN NRmsm NRMSM_OCD ON  ( "
    "NRMSM_OCD.NRmsmOldID = NRMSM_TCD.NRmsmOcdOldID ) AND ( NRMSM_OCD.NRmsmStartDate <= %ld "
    "AND %ld < NRMSM_OCD.NRmsmEndDate ) ";

// Only the sort columns are given, so the text before it must supply ORDER BY.
inline constexpr char kLinesPartyFirst[] =
    "MasterCode, NDfKey1, NDfKey2, NDfKey3, NDfKey4, NDfhOldID, NDfKey5 OPTION (FAST 100) ";

// Sorts by the same seven columns, with MasterCode moved behind NDfKey3, so that lines of
// different parties mix within equal leading keys.
inline constexpr char kLinesDateFirst[] =
    "NDfKey1, NDfKey2, NDfKey3, MasterCode, NDfKey4, NDfhOldID, NDfKey5 OPTION (FAST 100) ";

}  // namespace qreports_test
