/*
 * Turns the summary set into printed lines, party by party. For each new party the run state is
 * reset from its summary row, its slip rows are queried and written, its rate groups are loaded,
 * and the totals follow. One mapped condition record and one run state serve all parties in turn,
 * so the order of these steps matters.
 */
#include "server/statement/making/DetailRun.h"

#include <string>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StatementInterfaces.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/common/StatementLayouts.h"
#include "server/statement/common/TaxCodeKinds.h"
#include "server/statement/making/DetailLines.h"
#include "server/statement/making/SlipDispatch.h"
#include "server/statement/making/StatementConditions.h"
#include "server/statement/making/TaxRates.h"
#include "server/statement/making/TotalLines.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;

// The party's slip rows of the period (the mapped condition narrowed to the party).
ado::RecordsetPtr QueryPartySlipRows(const StatementCall& call,
                                     const com::ComPtr<components::IStatementQuery>& statements,
                                     nuvrs::CWrapRs& mapped, const ado::Recordset& summaryRow) {
  // The same code as lower and upper bound narrows the range to one party. The record is reused,
  // so each call overwrites the bounds of the party before.
  mapped.set_value("sh_requestcode_from", summaryRow.GetValue("NSstCode"));
  mapped.set_value("sh_requestcode_to", summaryRow.GetValue("NSstCode"));
  mapped.set_value("sh_ocdoldid", summaryRow.GetValue("NSstNMstOldID"));
  mapped.update();
  ado::RecordsetPtr rows;
  framework::CheckComResult(
      Use(statements).OpenSlipRows(call.userContext, mapped.get(), 3, 3, 3, rows));
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

// The party's rate groups from its rows of the summary set, from the current row on, each into
// every slot it belongs to. Leaves the summary set on the next party's first row (or its end).
void LoadRateGroupsFromSummary(ado::Recordset& summary, int32_t partyOldId, StatementRun& run) {
  // Relies on a party's rows standing next to each other, as the loop ends at the first row with
  // another id.
  for (; !summary.IsEOF() && Long(summary, "NSstNMstOldID") == partyOldId; summary.MoveNext()) {
    const Currency rate = Amount(summary, "NSstTaxRate");
    const std::string kind = Trimmed(summary, "NSstTaxCodeKbnRight");
    // The search goes on after a match, since one group may fill several slots. The values are
    // assigned, not added, so a later row matching the same slot replaces the earlier one.
    for (int16_t i = 0; i < run.slots.count; ++i) {
      const auto slot = static_cast<size_t>(i);
      if (!GroupBelongsToSlot(run.slots.slots[slot], rate, kind))
        continue;
      RateGroup& group = run.party.groups[slot];
      group.rate = ToAmount(summary, "NSstTaxRate");
      group.tax = ToAmount(summary, "NSstRateZei");
      group.taxFraction = ToAmount(summary, "NSstRateHasu");
      group.net = ToAmount(summary, "NSstRateZeinuki");
      group.includedTax = ToAmount(summary, "NSstRateUchiZei");
      group.includedFraction = Currency();
      group.codeKind = kind;
    }
  }
}

}  // namespace

// Clears the accumulators first, so that no amounts, subtotals or rate groups of the previous
// party reach this one. The line counter is left alone and runs on across parties.
void LoadPartyFromSummary(const ado::Recordset& summaryRow, StatementRun& run) {
  run.party = PartyAccumulator{};
  run.subtotal = SubtotalState{};
  run.amounts = AmountAccumulators{};
  run.party.accountKind = ShortOrZero(summaryRow, "NSstKamoku");
  run.party.taxMethod = ShortOrZero(summaryRow, "NSstTax");
  // Methods 4 and 5 are handled as method 2 from here on; the slip writer receives the mapped
  // value.
  if (run.party.taxMethod == 4 || run.party.taxMethod == 5)
    run.party.taxMethod = 2;
  run.party.fractionRule = ShortOrZero(summaryRow, "NSstHasu");
  run.party.kancyo = ShortOrZero(summaryRow, "NSstKancyo");
  run.party.includedTax = ToAmount(summaryRow, "NSstUchi");
  run.party.slipCount = ToAmount(summaryRow, "NSstDen");
  run.partyId = ToLong(summaryRow, "NSstNMstID");
  run.partyOldId = ToLong(summaryRow, "NSstNMstOldID");
}

bool BuildStatementDetails(const StatementCall& call, int16_t kind, int16_t era,
                           const nuvrs::CWrapRs& condition, nuvrs::CWrapRs& summary,
                           StatementRun& run, nuvrs::CWrapRs& detail) {
  CheckStatementKind(call.errorText, kind);
  nuvrs::CWrapRs mapped = MapStatementConditions(call, kind, condition);
  // Numbering restarts with each build, not with each party.
  run.lineCounter = 0;
  LoadTaxRateList(call, run.slots);
  LoadDatedTaxRates(call, run.periods);
  run.taxCodes = ReadTaxCodeMaster(call.userContext);
  const auto statements =
      CreateOutside<components::IStatementQuery>(components::kClsidStatementQueryComponent);
  detail.init();
  detail = MakeStatementLayout(kDetailLayout);

  LineContext context{run, condition, detail, call.company, call.userContext};
  ado::Recordset& rows = *summary.get();
  // With 0 as the starting value, leading rows whose id is 0, or is not a 4-byte integer, are
  // passed over.
  int32_t previous = 0;
  while (!rows.IsEOF()) {
    const int32_t party = Long(rows, "NSstNMstOldID");
    // Passes over the remaining rows of a party that had no slips. With ids 7, 7, 9 and no slips
    // for 7, the first row is queried and left, the second is skipped here, and 9 is queried next.
    if (party == previous) {
      rows.MoveNext();
      continue;
    }
    previous = ToLong(rows, "NSstNMstOldID");
    const ado::RecordsetPtr source = QueryPartySlipRows(call, statements, mapped, rows);
    if (source->IsBOF() && source->IsEOF()) {
      rows.MoveNext();
      continue;
    }
    source->MoveFirst();
    // Must come before the slips are written, as they work with the party's ids, tax method and
    // accumulators set here.
    LoadPartyFromSummary(rows, run);
    CheckSeveralCustomers(context, kind, run.partyOldId);
    WritePartySlips(context, kind, era, run.party.taxMethod, run.party.kancyo, *source);
    // Runs after the slips, so the summary's figures replace whatever the matching slots held by
    // then. It also moves the summary set past this party, which is why this path has no MoveNext
    // of its own and the totals must draw on the run, not on the current row.
    LoadRateGroupsFromSummary(rows, run.partyOldId, run);
    // A party whose summary row counts zero slips gets no totals, though its slip rows were
    // written.
    if (run.party.slipCount != Currency())
      WriteStatementTotals(context, kind);
  }
  // The loop leaves the summary set at its end, so it is put back on its first row for the caller.
  summary.first();
  // False when no party added a line, for example when every slip query came back empty.
  const bool any = detail.is_record_exist();
  detail.first();
  return any;
}

}  // namespace nsst
