// The statement summary of a run (GetNSstMirror's body): for each party the statement query
// component lists, its master row at the period end, its amounts and its tax by rate group.
//
//   summary column   value
//   NSstSei          carry-in: NZanZan1 + NZanZan2 + tbl_seikin00 - tbl_seikin01 - tbl_seikin0
//   NSstNyu          receipts tbl_seikin1, less the discounts unless SH_Out is 0 or SH_Keitai 3
//   NSstNebiki       discounts: the receipt rows of kinds 5, 6, 7, 10 and 11
//   NSstKuri         carry-in - receipts
//   NSstZei          the sum over the ten rate groups of tax + tax fraction
//   NSstKomi         sales with tax: tbl_seikin2 + the rate groups' tax fractions
//   NSstUri          sales with tax - NSstZei
//   NSstZan          carry-in - receipts + sales with tax
//   NSstDen, NSstUchi, NSstGonyu, NSstMiuri   tbl_den, tbl_uchi, tbl_seikin3, tbl_seikin4
//   NSstKamoku       1 when account kind 1 was seen and kind 0 was not or summed less; else 0
//   master columns   the party row's Master… columns, the master row's contact and names
//
// The party's tax rows are summed by PartyTaxRows.h. Amounts are exact currency sums.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/rs/CWrapRs.h"
#include "server/statement/common/StatementCall.h"
#include "server/statement/making/StatementRun.h"

namespace nsst {

// The statement rows a run opens: the parties of the statements, and each party's rows per tax
// rate.
inline constexpr int32_t kPartyList = 0;
inline constexpr int32_t kPartyTaxRows = 1;

// Rebuilds `summary` (layout "NSstNMstID"): each party's summary row followed by a rate row for
// each further rate group whose rate is not 0; a party without a master row valid at the period
// end is left out. Answers a new recordset with the summary rows only, on its first row; the
// summary set is left on its first row too. Refuses a kind other than 0 and 2
// (NSST_E_BAD_CONDITION); every other failure is raised as it comes, the summary set then holding
// the parties done before it.
ado::RecordsetPtr BuildStatementSummary(const StatementCall& call, int16_t kind,
                                        const nuvrs::CWrapRs& condition, PartyAccumulator& party,
                                        nuvrs::CWrapRs& summary);

// The party row's settings and period sums into the cleared accumulator: the tax method
// (MasterTax, 4 and 5 as 2), fraction rule, kancyo, carry-in (the balances and the sums before
// the period), receipts, sales with tax, included tax and slip count.
void ReadPartyTotals(PartyAccumulator& party, const ado::Recordset& row);

// The party's money columns of its statement row (NSstSei to NSstKamoku) from its sums, the tax
// being the tax and fraction of all its rate groups; the receipts as ReceiptsIncludeDiscounts
// says for `condition`.
void WritePartySums(nuvrs::CWrapRs& row, const ado::Recordset& condition,
                    const PartyAccumulator& sums);

// The receipts rule: the receipts include the discounts on the forms that show no discount
// (SH_Out 0, or SH_Keitai 3).
bool ReceiptsIncludeDiscounts(const ado::Recordset& condition);

}  // namespace nsst
