/*
 * Builds the summary rows of every party a statement condition selects. BuildStatementSummary
 * opens the party list and hands each party to SummarizeParty, which finds its master row, reads
 * its totals, walks its tax rows into rate groups and appends one row per rate. The mapped
 * condition record is shared and narrowed to the current party on each pass, and the caller's
 * PartyAccumulator is reused for each. The full set stays in the caller's summary, while the
 * returned recordset holds just the first row of each party.
 */
#include "server/statement/making/StatementSummary.h"

#include <string>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/StatementInterfaces.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/common/StatementLayouts.h"
#include "server/statement/making/PartyTaxRows.h"
#include "server/statement/making/StatementConditions.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;
using framework::CheckComResult;

// The components one summary asks.
struct SummarySources {
  com::ComPtr<components::IStatementQuery> statements;
  com::ComPtr<components::ICustomerPeriodReader> customers;
  com::ComPtr<components::ISupplierPeriodReader> suppliers;
};

ado::RecordsetPtr StatementRows(const StatementCall& call, const SummarySources& sources,
                                int32_t kind, const nuvrs::CWrapRs& mapped) {
  // A null recordset becomes E_POINTER here, so callers use the result without a check of their
  // own.
  ado::RecordsetPtr rows;
  CheckComResult(Use(sources.statements)
                     .OpenStatementRows(call.userContext, kind, mapped.get(), 3, 3, 3, rows));
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

// The party's master row valid at the period end; null when there is none. The master
// components read the versions that hold over a period: asked for the one day, they answer the
// version valid on it.
ado::RecordsetPtr MasterRow(const StatementCall& call, const SummarySources& sources, int16_t kind,
                            int32_t oldId, int32_t endDate) {
  ado::RecordsetPtr rows;
  // Only the reader of the statement's side is asked. The period end is passed as both first and
  // last day, which picks the version valid on that day.
  if (kind == nuvnsstmaking::kBillingStatements) {
    CheckComResult(Use(sources.customers)
                       .ReadCustomers(call.userContext, 1, &oldId, endDate, endDate, -1, rows));
  } else {
    CheckComResult(Use(sources.suppliers)
                       .ReadSuppliers(call.userContext, 1, &oldId, endDate, endDate, -1, rows));
  }
  if (!rows || (rows->IsBOF() && rows->IsEOF()))
    return nullptr;
  rows->MoveFirst();
  return rows;
}

// Tax and its fraction go to separate columns here; WritePartySums adds the two together for the
// party's total.
void WriteRateColumns(nuvrs::CWrapRs& summary, const RateGroup& group) {
  summary.set_value("NSstTaxRate", Variant(group.rate));
  summary.set_value("NSstRateZei", Variant(group.tax));
  summary.set_value("NSstRateHasu", Variant(group.taxFraction));
  summary.set_value("NSstRateZeinuki", Variant(group.net));
  summary.set_value("NSstRateUchiZei", Variant(group.includedTax));
  summary.set_value("NSstRateUchiHasu", Variant(group.includedFraction));
  summary.set_value("NSstTaxCodeKbnRight", Variant(group.codeKind));
}

// A column of the master row, when the master keeps it (the supplier master keeps no match
// personality); one it lacks leaves the summary column as a new row holds it.
void CopyMasterColumn(nuvrs::CWrapRs& summary, std::string_view target,
                      const ado::Recordset& master, const std::string& source) {
  // A negative index means the master has no such column, which is no error here.
  const int32_t index = master.FieldIndex(source);
  if (index >= 0)
    summary.set_value(target, master.GetValue(index));
}

// Identity and billing terms come from the party list row, contact data from the master row.
void WriteMasterColumns(nuvrs::CWrapRs& summary, int16_t kind, const ado::Recordset& party,
                        const ado::Recordset& master) {
  summary.set_value("NSstNMstID", party.GetValue("MasterID"));
  summary.set_value("NSstCode", party.GetValue("MasterCode"));
  summary.set_value("NSstNMstOldID", party.GetValue("MasterOldID"));
  summary.set_value("NSstKeisyo", party.GetValue("MasterKeisyo"));
  summary.set_value("NSstMkbn", party.GetValue("MasterMKbn"));
  // The two prefixes are joined to one stem, so MasterSmb goes to NSstSmb. These columns must
  // exist in both layouts under the same stem.
  for (const char* name : {"Kancyo", "Smb", "Hasu", "Tax", "Kai1", "Kaik", "Kai2", "Kaib", "Kaih"})
    summary.set_value(std::string("NSst") + name, party.GetValue(std::string("Master") + name));
  summary.set_value("NSstJisya", party.GetValue("MasterSJisya"));
  // Billing reads NTmsmZipCode and payment NRmsmZipCode, both into ContactZipCode.
  const std::string prefix = kind == nuvnsstmaking::kBillingStatements ? "NTmsm" : "NRmsm";
  for (const char* name : {"ZipCode", "Adoj", "Tav", "Address", "Building", "Tel", "Fax"})
    CopyMasterColumn(summary, std::string("Contact") + name, master, prefix + name);
  CopyMasterColumn(summary, "MatchPersonality", master, prefix + "MatchPersonality");
  CopyMasterColumn(summary, "MatchPersonLastName", master, prefix + "PersonLastName");
  CopyMasterColumn(summary, "MatchPerson1stName", master, prefix + "Person1stName");
  CopyMasterColumn(summary, "MatchEmpPersonLastName", master, prefix + "MatchEmpPersonLastName");
  CopyMasterColumn(summary, "MatchEmpPerson1stName", master, prefix + "MatchEmpPerson1stName");
}

void AppendSummaryRows(nuvrs::CWrapRs& summary, int16_t kind, const ado::Recordset& condition,
                       const ado::Recordset& party, const ado::Recordset& master,
                       const PartyAccumulator& sums) {
  // The first row carries the master columns, the party's sums and rate group 0, and is written
  // even when that group's rate is 0, so each summarised party has a row.
  summary.addnew();
  WriteMasterColumns(summary, kind, party, master);
  WritePartySums(summary, condition, sums);
  WriteRateColumns(summary, sums.groups[0]);
  summary.update();
  for (size_t i = 1; i < kRateRoom; ++i) {
    // An empty group is passed over without ending the loop. Groups of 0.1, 0 and 0.08 give two
    // rows: the full one for 0.1 and one for 0.08 with only identity and rate columns.
    if (sums.groups[i].rate == Currency())
      continue;
    summary.addnew();
    summary.set_value("NSstNMstID", party.GetValue("MasterID"));
    summary.set_value("NSstCode", party.GetValue("MasterCode"));
    summary.set_value("NSstNMstOldID", party.GetValue("MasterOldID"));
    WriteRateColumns(summary, sums.groups[i]);
    summary.update();
  }
}

// One party of the list: its master row, sums, tax rows and summary rows.
void SummarizeParty(const StatementCall& call, const SummarySources& sources, int16_t kind,
                    const nuvrs::CWrapRs& condition, nuvrs::CWrapRs& mapped,
                    const ado::Recordset& party, PartyAccumulator& sums, nuvrs::CWrapRs& summary) {
  // Cleared before the master lookup, so a party left out below does not keep the sums of the one
  // before.
  sums = PartyAccumulator{};
  const ado::RecordsetPtr master = MasterRow(call, sources, kind, Long(party, "MasterOldID"),
                                             ToLong(*mapped.get(), "sh_enddate"));
  // A listed party without a master row valid at the period end gets no summary rows.
  if (!master)
    return;
  ReadPartyTotals(sums, party);
  // From and to take the same code, which narrows the tax row query to this party. The next party
  // overwrites all three fields, and the party list was opened before the first overwrite.
  mapped.set_value("sh_requestcode_from", party.GetValue("MasterCode"));
  mapped.set_value("sh_requestcode_to", party.GetValue("MasterCode"));
  mapped.set_value("sh_ocdoldid", party.GetValue("MasterOldID"));
  mapped.update();
  const ado::RecordsetPtr taxRows = StatementRows(call, sources, kPartyTaxRows, mapped);
  PartyTaxRows walk(sums, call.company);
  for (taxRows->MoveFirst(); !taxRows->IsEOF(); taxRows->MoveNext())
    walk.Add(*taxRows);
  // Finish has to run before the rows are appended, so that whatever it adds to the sums reaches
  // them.
  walk.Finish();
  AppendSummaryRows(summary, kind, *condition.get(), party, *master, sums);
}

// The summary rows of the summary set: the first row of each party.
ado::RecordsetPtr SummaryRowsOf(nuvrs::CWrapRs& summary) {
  nuvrs::CWrapRs result(MakeStatementLayout(kSummaryLayout));
  // 0 stands for no party yet. Comparing with the previous row alone is enough because
  // AppendSummaryRows writes a party's rows together: old IDs 7, 7, 9 give one row for 7 and one
  // for 9.
  int32_t last = 0;
  for (summary.first(); !summary.is_eof(); summary.next()) {
    const int32_t party = Long(*summary.get(), "NSstNMstOldID");
    if (party != last) {
      result.add_1record(summary);
      last = party;
    }
  }
  // Both sets go back to their first row, so the caller can read either from the start.
  result.first();
  summary.first();
  return result.recordset();
}

}  // namespace

void ReadPartyTotals(PartyAccumulator& party, const ado::Recordset& row) {
  party.taxMethod = Flag(row, "MasterTax");
  // After this AddsTax, which knows only 2 and 3, also holds for methods 4 and 5.
  if (party.taxMethod == 4 || party.taxMethod == 5)
    party.taxMethod = 2;
  party.fractionRule = Flag(row, "MasterHasu");
  party.kancyo = Flag(row, "MasterKancyo");
  // Balances of 1000 and 200 with 300 in tbl_seikin00, less 100 and 50 in the other two, carry in
  // 1350.
  party.carryIn = Amount(row, "NZanZan1") + Amount(row, "NZanZan2") + Amount(row, "tbl_seikin00") -
                  Amount(row, "tbl_seikin01") - Amount(row, "tbl_seikin0");
  party.receipts = ToAmount(row, "tbl_seikin1");
  party.sales = ToAmount(row, "tbl_seikin2");
  party.seikin3 = ToAmount(row, "tbl_seikin3");
  party.seikin4 = ToAmount(row, "tbl_seikin4");
  party.includedTax = ToAmount(row, "tbl_uchi");
  party.slipCount = ToAmount(row, "tbl_den");
}

void WritePartySums(nuvrs::CWrapRs& row, const ado::Recordset& condition,
                    const PartyAccumulator& sums) {
  // Sums all ten groups; unused ones are zero. sales already includes this tax, so it is taken off
  // for NSstUri and never added to the balance.
  Currency tax;
  for (const RateGroup& group : sums.groups)
    tax += group.tax + group.taxFraction;
  row.set_value("NSstSei", Variant(sums.carryIn));
  // With receipts of 1000 and discounts of 100, this shows 1000 or 900. Only the display differs:
  // NSstKuri and NSstZan below subtract the full receipts in both cases.
  row.set_value("NSstNyu",
                Variant(ReceiptsIncludeDiscounts(condition) ? sums.receipts
                                                            : sums.receipts - sums.discounts));
  row.set_value("NSstNebiki", Variant(sums.discounts));
  // A carry-in of 5000, receipts of 3000 and sales of 2200 with 200 tax give NSstKuri 2000,
  // NSstUri 2000 and NSstZan 4200.
  row.set_value("NSstKuri", Variant(sums.carryIn - sums.receipts));
  row.set_value("NSstUri", Variant(sums.sales - tax));
  row.set_value("NSstZei", Variant(tax));
  row.set_value("NSstKomi", Variant(sums.sales));
  row.set_value("NSstZan", Variant(sums.carryIn - sums.receipts + sums.sales));
  row.set_value("NSstDen", Variant(sums.slipCount));
  row.set_value("NSstUchi", Variant(sums.includedTax));
  row.set_value("NSstGonyu", Variant(sums.seikin3));
  row.set_value("NSstMiuri", Variant(sums.seikin4));
  row.set_value("NSstKamoku", Variant(sums.accountKind));
}

bool ReceiptsIncludeDiscounts(const ado::Recordset& condition) {
  return Flag(condition, "SH_Out") == 0 || Flag(condition, "SH_Keitai") == 3;
}

ado::RecordsetPtr BuildStatementSummary(const StatementCall& call, int16_t kind,
                                        const nuvrs::CWrapRs& condition, PartyAccumulator& party,
                                        nuvrs::CWrapRs& summary) {
  // Checked before any component is created, since the later steps only ask whether the kind is
  // billing.
  CheckStatementKind(call.errorText, kind);
  nuvrs::CWrapRs mapped = MapStatementConditions(call, kind, condition);
  // One set of components serves all parties, so they are created once, outside the loop.
  SummarySources sources;
  sources.statements =
      CreateOutside<components::IStatementQuery>(components::kClsidStatementQueryComponent);
  sources.customers = CreateOutside<components::ICustomerPeriodReader>(
      components::kClsidCustomerMasterQueryComponent);
  sources.suppliers = CreateOutside<components::ISupplierPeriodReader>(
      components::kClsidSupplierMasterQueryComponent);
  // Whatever the caller's summary held is dropped; the rows are built in a fresh layout.
  summary.init();
  summary = MakeStatementLayout(kSummaryLayout);

  const ado::RecordsetPtr parties = StatementRows(call, sources, kPartyList, mapped);
  // On return party holds the sums of the last party in the list, or cleared sums if that one had
  // no master row.
  for (parties->MoveFirst(); !parties->IsEOF(); parties->MoveNext())
    SummarizeParty(call, sources, kind, condition, mapped, *parties, party, summary);
  return SummaryRowsOf(summary);
}

}  // namespace nsst
