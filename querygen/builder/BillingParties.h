// The texts of the billing-party masters that the billing output (NUVODA.NUVORequest) and the
// ledgers (NUVODA.NUVOLedger) both write, and the choice of billing parties both make. A billing
// party is a party row (customer NTmsm, supplier NRmsm) whose billing-party link (NTmsmOcdOldID,
// NRmsmOcdOldID) names its own OldID; every party links to its billing party, which is its own
// member.
//
// Formats: each "%d" and "%ld" is a date (yyyymmdd) at which the rows must be valid.
//   kBillingParties…   derived table MASTER: each billing party with its members valid at the
//                      date and the sum of their NZan balances; AddBillingParties adds the
//                      balance date (continuing the outer join's ON), kBillingPartiesWhere…, the
//                      caller's selection and kBillingPartiesGroupBy…
//   kSlipSumsOfBillingParties   closes the slip sums NTMSM_NDFH, left-joined to MASTER, keeping
//                      the billing parties valid at the date, in code order
//   kPartiesWithBillingParty…   each party row with its billing party valid at the date
//   kPartyOfLine       closes that derived table as MASTER on the line's party, valid at the date
//                      (AddPartiesOfLines writes the two around the caller's selection)
//   AppendLineOrder    the print order of slip lines, by billing party first
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen::billing {

// The supplier texts write the alias both NRMSM_BASE and NRmsM_BASE; the database compares names
// without regard to letter case.
inline constexpr char kBillingPartiesCustomers[] =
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
inline constexpr char kBillingPartiesSuppliers[] =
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
inline constexpr char kBillingPartiesWhereCustomers[] =
    "WHERE ( NTMSM_BASE.NTmsmOcdOldID = NTMSM_BASE.NTmsmOldID ) AND ( "
    "NTMSM_SUB.NTmsmStartDate <= %d AND %d < NTMSM_SUB.NTmsmEndDate ) ";
inline constexpr char kBillingPartiesWhereSuppliers[] =
    "WHERE ( NRMSM_BASE.NRmsmOcdOldID = NRMSM_BASE.NRmsmOldID ) AND ( "
    "NRMSM_SUB.NRmsmStartDate <= %d AND %d < NRMSM_SUB.NRmsmEndDate ) ";
inline constexpr char kBillingPartiesGroupByCustomers[] =
    "GROUP BY NTMSM_BASE.NTmsmTcdID, NTMSM_BASE.NTmsmOldID, NTMSM_BASE.NTmsmTcd, "
    "NTMSM_BASE.NTmsmKeisyo, NTMSM_BASE.NTmsmMkbn, NTMSM_BASE.NTmsmKancyo, "
    "NTMSM_BASE.NTmsmSmb, NTMSM_BASE.NTmsmHasu, NTMSM_BASE.NTmsmTax, NTMSM_BASE.NTmsmKai1, "
    "NTMSM_BASE.NTmsmKaik, NTMSM_BASE.NTmsmKai2, NTMSM_BASE.NTmsmKaib, NTMSM_BASE.NTmsmKaih, "
    "NTMSM_BASE.NTmsmSJisya, NTMSM_BASE.NTmsmStartDate, NTMSM_BASE.NTmsmEndDate ";
inline constexpr char kBillingPartiesGroupBySuppliers[] =
    "GROUP BY NRMSM_BASE.NRmsmRcdID, NRMSM_BASE.NRmsmOldID, NRMSM_BASE.NRmsmRcd, "
    "NRMSM_BASE.NRmsmKeisyo, NRMSM_BASE.NRmsmSmb, NRMSM_BASE.NRmsmHasu, NRMSM_BASE.NRmsmTax, "
    "NRMSM_BASE.NRmsmKai1, NRMSM_BASE.NRmsmKaik, NRMSM_BASE.NRmsmKai2, NRMSM_BASE.NRmsmKaib, "
    "NRMSM_BASE.NRmsmKaih, NRMSM_BASE.NRmsmStartDate, NRMSM_BASE.NRmsmEndDate ";
inline constexpr char kSlipSumsOfBillingParties[] =
    ") NTMSM_NDFH ON  ( NTMSM_NDFH.MasterOldID = MASTER.MasterOldID ) WHERE ( "
    "MASTER.MasterStartDate <= %ld AND %ld < MASTER.MasterEndDate ) ORDER BY "
    "MASTER.MasterCode OPTION( FAST 100 ) ";

inline constexpr char kPartiesWithBillingPartyCustomers[] =
    "SELECT NTMSM_TCD.NTmsmTcdID AS MasterID, NTMSM_TCD.NTmsmOldID AS MasterOldID, "
    "NTMSM_TCD.NTmsmTcd AS MasterCode, NTMSM_TCD.NTmsmStartDate AS MasterStartDate, "
    "NTMSM_TCD.NTmsmEndDate AS MasterEndDate, NTMSM_OCD.NTmsmTcdID AS MasterOcdID, "
    "NTMSM_OCD.NTmsmOldID AS MasterOcdOldID, NTMSM_OCD.NTmsmTcd AS MasterOcdCode, "
    "NTMSM_OCD.NTmsmSmb AS MasterSmb, NTMSM_OCD.NTmsmSYosi AS MasterYosi FROM NTmsm "
    "NTMSM_TCD INNER JOIN NTmsm NTMSM_OCD ON  ( NTMSM_OCD.NTmsmOldID = "
    "NTMSM_TCD.NTmsmOcdOldID ) AND ( NTMSM_OCD.NTmsmStartDate <= %ld AND %ld < "
    "NTMSM_OCD.NTmsmEndDate ) ";
inline constexpr char kPartiesWithBillingPartySuppliers[] =
    "SELECT NRMSM_TCD.NRmsmRcdID AS MasterID, NRMSM_TCD.NRmsmOldID AS MasterOldID, "
    "NRMSM_TCD.NRmsmRcd AS MasterCode, NRMSM_TCD.NRmsmStartDate AS MasterStartDate, "
    "NRMSM_TCD.NRmsmEndDate AS MasterEndDate, NRMSM_OCD.NRmsmRcdID AS MasterOcdID, "
    "NRMSM_OCD.NRmsmOldID AS MasterOcdOldID, NRMSM_OCD.NRmsmRcd AS MasterOcdCode, "
    "NRMSM_OCD.NRmsmSmb AS MasterSmb FROM NRmsm NRMSM_TCD INNER JOIN NRmsm NRMSM_OCD ON  ( "
    "NRMSM_OCD.NRmsmOldID = NRMSM_TCD.NRmsmOcdOldID ) AND ( NRMSM_OCD.NRmsmStartDate <= %ld "
    "AND %ld < NRMSM_OCD.NRmsmEndDate ) ";
inline constexpr char kPartyOfLine[] =
    ") MASTER ON  ( MASTER.MasterOldID = NDFH_NDF.NDfhLink1OldID ) AND ( "
    "MASTER.MasterStartDate <= %ld AND %ld < MASTER.MasterEndDate ) ";

// The derived table MASTER of the billing parties valid at date (yyyymmdd), their members'
// balances on the carry-over date summed: a billing party without balances on that date keeps its
// row. select(q) appends the caller's choice of billing parties, each condition after "AND ".
template <class Select>
void AddBillingParties(CQCraftman& q, bool customers, int32_t date, int32_t carryOver,
                       Select&& select) {
  if (customers) {
    q.AddConditionFormat(kConnectorNone, kBillingPartiesCustomers, date, date);
  } else {
    q.AddConditionFormat(kConnectorNone, kBillingPartiesSuppliers, date, date);
  }
  q.AddCompare(kConnectorAnd, kOpEqual, "NZAN_BASE.NZanDate", carryOver);
  if (customers) {
    q.AddConditionFormat(kConnectorNone, kBillingPartiesWhereCustomers, date, date);
  } else {
    q.AddConditionFormat(kConnectorNone, kBillingPartiesWhereSuppliers, date, date);
  }
  select(q);
  q.Append(customers ? kBillingPartiesGroupByCustomers : kBillingPartiesGroupBySuppliers);
}

// Closes the lines' derived table NDFH_NDF and joins to it the derived table MASTER of the
// lines' parties, each party row with its billing party valid at date, on the line's party valid
// at date. select(q) appends the caller's conditions on the party rows, the first after "WHERE ".
template <class Select>
void AddPartiesOfLines(CQCraftman& q, bool customers, int32_t date, Select&& select) {
  q.Append(") NDFH_NDF INNER JOIN ( ");
  if (customers) {
    q.AddConditionFormat(kConnectorNone, kPartiesWithBillingPartyCustomers, date, date);
  } else {
    q.AddConditionFormat(kConnectorNone, kPartiesWithBillingPartySuppliers, date, date);
  }
  select(q);
  q.AddConditionFormat(kConnectorNone, kPartyOfLine, date, date);
}

// One billing party by its OldID (sh_ocdoldid not 0), or else the range of billing-party codes
// sh_requestcode_from to sh_requestcode_to, each after "AND ". The code bounds are read only when
// sh_ocdoldid is 0 (upper bound first), so a condition naming one billing party needs no code
// fields.
void AddBillingPartyChoice(CQCraftman& q, const ConditionReader& condition,
                           std::string_view oldIdColumn, std::string_view codeColumn);

// "ORDER BY MasterOcdCode, " and then, by the order code, 0: the party, date, slip kind, slip
// number, slip class, slip and line; 1: date, slip kind and slip number before the party.
// Throws E_INVALIDARG for any other code, which names no order.
void AppendLineOrder(CQCraftman& q, int32_t order);

}  // namespace qgen::billing
