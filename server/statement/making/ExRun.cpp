/*
 * Computes statements one party at a time, so a caller can fetch a long run in portions.
 * OpenStatementSourceEx must come first: it loads the rate tables and leaves the party list on its
 * first row. BuildNextStatementsEx then goes on from that row, and HandleParty sums each party,
 * writes its statement row and then its lines. StatementRun carries the line counter and rate
 * tables from call to call, while its party figures are cleared for each party. In the slip-row
 * form the lines are still built, because the per-rate texts are read back from them before slip
 * rows replace them.
 */
#include "server/statement/making/ExRun.h"

#include <string>
#include <vector>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StatementInterfaces.h"
#include "platform/tools/RegistrySettings.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/common/StatementLayouts.h"
#include "server/statement/common/TaxCodeKinds.h"
#include "server/statement/making/DetailLines.h"
#include "server/statement/making/PartyTaxRows.h"
#include "server/statement/making/SlipDispatch.h"
#include "server/statement/making/StatementConditions.h"
#include "server/statement/making/StatementSummary.h"
#include "server/statement/making/TaxRates.h"
#include "server/statement/making/TotalLines.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;
using framework::CheckComResult;

constexpr std::string_view kStatementRowLayout = "NSstNMstOcdID";
constexpr int16_t kNoLinesKind = 99;
constexpr int16_t kRateSummaryKind = 21;
constexpr int16_t kSlipRowForm = 15;

using StatementQueryPtr = com::ComPtr<components::IStatementQuery>;

// One party's share of a call in the slip-row form.
struct PartySlipRows {
  ado::RecordsetPtr rows;              // null or empty: no slip rows
  std::vector<std::string> rateTexts;  // its per-rate summary lines
};

// Turns a null recordset that came with a successful result into an E_POINTER failure, so the code
// after it can dereference without a check.
ado::RecordsetPtr Required(ado::RecordsetPtr rows) {
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

// Null counts as empty. BOF and EOF hold together only when there are no rows, so the answer does
// not depend on where the cursor stands.
bool IsEmpty(const ado::RecordsetPtr& rows) {
  return !rows || (rows->IsBOF() && rows->IsEOF());
}

// The party's summary from its party row and tax rows into the cleared accumulator.
void SumParty(const StatementCall& call, const StatementQueryPtr& statements, ExRunState& ex,
              const ado::Recordset& party, StatementRun& run) {
  // The accumulator is cleared and given its totals before the tax rows are walked, since
  // PartyTaxRows relies on the tax method and fraction rule already being there.
  run.party = PartyAccumulator{};
  ReadPartyTotals(run.party, party);
  // Equal from and to codes plus the old id narrow the shared conditions to this party. They stay
  // narrowed after the return, and HandleParty opens the slip rows with the same record, so
  // SumParty has to run before that query.
  ex.mapped.set_value("sh_requestcode_from", party.GetValue("MasterCode"));
  ex.mapped.set_value("sh_requestcode_to", party.GetValue("MasterCode"));
  ex.mapped.set_value("sh_ocdoldid", party.GetValue("MasterOldID"));
  ex.mapped.update();
  ado::RecordsetPtr taxRows;
  CheckComResult(
      Use(statements)
          .OpenStatementRows(call.userContext, kPartyTaxRows, ex.mapped.get(), 3, 3, 3, taxRows));
  Required(taxRows);
  PartyTaxRows walk(run.party, call.company);
  for (taxRows->MoveFirst(); !taxRows->IsEOF(); taxRows->MoveNext())
    walk.Add(*taxRows);
  // Add leaves the last rate group open; without Finish that group, the fractions in the sales and
  // the account kind would be missing.
  walk.Finish();
}

void CopyParty(nuvrs::CWrapRs& out, const ado::Recordset& party, const char* target,
               const char* source) {
  out.set_value(target, party.GetValue(source));
}

// The party's statement row, its rate groups in the order computed.
void WriteSummaryRowEx(ExRunState& ex, const ado::Recordset& party, const PartyAccumulator& p) {
  nuvrs::CWrapRs& out = ex.statements;
  out.addnew();
  CopyParty(out, party, "NSstNMstOcdID", "MasterID");
  CopyParty(out, party, "NSstNMstOcdOldID", "MasterOldID");
  for (const char* name :
       {"Keisyo", "Kancyo", "Smb", "Hasu", "Tax", "Kai1", "Kaik", "Kai2", "Kaib", "Kaih"}) {
    out.set_value(std::string("NSst") + name, party.GetValue(std::string("Master") + name));
  }
  CopyParty(out, party, "NSstMkbn", "MasterMKbn");
  CopyParty(out, party, "NSstJisya", "MasterSJisya");
  WritePartySums(out, *ex.condition.get(), p);
  // Column suffixes start at 1 and the groups at 0, so groups[0] goes to NSstTaxRate1. Groups the
  // party did not fill are written too, with their cleared values.
  for (size_t i = 0; i < kRateRoom; ++i) {
    const RateGroup& g = p.groups[i];
    const std::string n = std::to_string(i + 1);
    out.set_value("NSstTaxRate" + n, Variant(g.rate));
    out.set_value("NSstRateZei" + n, Variant(g.tax));
    out.set_value("NSstRateHasu" + n, Variant(g.taxFraction));
    out.set_value("NSstRateZeinuki" + n, Variant(g.net));
    out.set_value("NSstTaxCodeKbnRight" + n, Variant(g.codeKind));
    out.set_value("NSstRateUchiZei" + n, Variant(g.includedTax));
    out.set_value("NSstRateUchiHasu" + n, Variant(g.includedFraction));
  }
  out.update();
}

// The one line of a party without lines.
void WriteNoLines(StatementRun& run, ExRunState& ex, const ado::Recordset& party) {
  nuvrs::CWrapRs& out = ex.lines;
  out.addnew();
  // The counter holds the last number given out, so it is raised before use: after opening it is 0
  // and the first line gets 1. Numbering runs on over parties and calls.
  out.set_value("NSstEda", Variant(++run.lineCounter));
  CopyParty(out, party, "NSstNMstOcdID", "MasterID");
  CopyParty(out, party, "NSstNMstOcdOldID", "MasterOldID");
  out.set_value("NSstNo", Variant(kNoLinesKind));
  out.update();
}

// The texts of the per-rate summary lines written after line `after`.
std::vector<std::string> RateTextsAfter(ExRunState& ex, int32_t after) {
  std::vector<std::string> texts;
  ado::Recordset& lines = *ex.lines.get();
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (Long(lines, "NSstEda") > after && Flag(lines, "NSstNo") == kRateSummaryKind)
      texts.push_back(Trimmed(lines, "NSstMei"));
  }
  return texts;
}

// One party of the list, whole: its statement row and its lines. Answers its slip rows.
ado::RecordsetPtr HandleParty(const StatementCall& call, const StatementQueryPtr& statements,
                              StatementRun& run, ExRunState& ex) {
  const ado::Recordset& party = *ex.parties.get();
  SumParty(call, statements, ex, party, run);
  // This form returns before the slip query. The null answer is later treated like an empty set of
  // slip rows.
  if (Flag(*ex.condition.get(), "SH_Keitai") == 3) {
    WriteSummaryRowEx(ex, party, run.party);
    WriteNoLines(run, ex, party);
    return nullptr;
  }
  ado::RecordsetPtr slips;
  CheckComResult(Use(statements).OpenSlipRows(call.userContext, ex.mapped.get(), 3, 3, 3, slips));
  Required(slips);
  // Has to precede ReindexGroupsBySlot below, because the statement row shows the rate groups in
  // the order computed.
  WriteSummaryRowEx(ex, party, run.party);
  if (IsEmpty(slips)) {
    WriteNoLines(run, ex, party);
    return slips;
  }
  slips->MoveFirst();
  run.partyId = ToLong(party, "MasterID");
  run.partyOldId = ToLong(party, "MasterOldID");
  // Subtotals and amounts by rate belong to one party; left uncleared, the previous party's
  // figures would run into this one.
  run.subtotal = SubtotalState{};
  run.amounts = AmountAccumulators{};
  LineContext context{run, ex.condition, ex.lines, call.company, call.userContext};
  CheckSeveralCustomers(context, ex.kind, run.partyOldId);
  WritePartySlips(context, ex.kind, ex.era, run.party.taxMethod, run.party.kancyo, *slips);
  // From here the groups are in rate-slot order, which the totals block written next works with.
  ReindexGroupsBySlot(run.party, run.slots);
  if (run.party.slipCount != Currency())
    WriteStatementTotals(context, ex.kind);
  return slips;
}

// An empty recordset with the fields of `rows` (CloneRecordsetLayout).
ado::RecordsetPtr CloneRecordsetLayout(const ado::Recordset& rows) {
  std::vector<ado::FieldInfo> fields;
  for (int32_t i = 0; i < rows.FieldCount(); ++i)
    fields.push_back(rows.Field(i));
  return ado::MakeRecordset(fields);
}

// Answers 0 when no row has an id. It moves the cursor, so the caller must go back to the first
// row before copying.
int32_t FirstMasterId(ado::Recordset& rows) {
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    if (const int32_t id = Long(rows, "MasterID"); id != 0)
      return id;
  }
  return 0;
}

// The call's answer in the slip-row form (see ExRun.h).
ado::RecordsetPtr SlipRowForm(const std::vector<PartySlipRows>& parties) {
  ado::RecordsetPtr layout;
  // The first party with slip rows supplies the fields for the whole answer. Rows are appended as
  // plain value lists, so the slip rows of all parties must share that field order.
  for (const PartySlipRows& p : parties) {
    if (!IsEmpty(p.rows)) {
      layout = CloneRecordsetLayout(*p.rows);
      break;
    }
  }
  // Reached only when no party has slip rows; each party then adds just a MasterID of 0, so one
  // field is enough.
  if (!layout) {
    layout = ado::MakeRecordset({ado::FieldInfo{"MasterID", ado::adInteger, 4,
                                                ado::adFldUpdatable | ado::adFldIsNullable}});
  }
  for (const PartySlipRows& p : parties) {
    if (IsEmpty(p.rows)) {
      layout->AddNew();
      layout->SetValue("MasterID", Variant(int32_t{0}));
      layout->Update();
      continue;
    }
    const int32_t master = FirstMasterId(*p.rows);
    for (p.rows->MoveFirst(); !p.rows->IsEOF(); p.rows->MoveNext()) {
      const auto row = p.rows->RowValues();
      std::vector<Variant> values(row.begin(), row.end());
      layout->AppendRow(values);
    }
    for (const std::string& text : p.rateTexts) {
      layout->AddNew();
      layout->SetValue("MasterID", Variant(master));
      layout->SetValue("NDfKey2", Variant(int16_t{99}));
      layout->SetValue("NDfMei", Variant(text));
      layout->Update();
    }
  }
  // There is a row to move to: the caller comes here only when lines were written, which takes at
  // least one party, and each party adds at least one row.
  layout->MoveFirst();
  return layout;
}

}  // namespace

int32_t GetSlipCursorType(int32_t fallback) {
  const uint32_t forced = nuvtools::RegistryDword(
      win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER", "ForceOpenStaticSlip", 0);
  return forced != 0 ? 3 : fallback;
}

void OpenStatementSourceEx(const StatementCall& call, int16_t kind, int16_t era,
                           const nuvrs::CWrapRs& condition, StatementRun& run, ExRunState& ex) {
  // The kind is checked before run or ex is touched, so a refused call leaves an earlier run as it
  // was.
  CheckStatementKind(call.errorText, kind);
  nuvrs::CWrapRs mapped = MapStatementConditions(call, kind, condition);
  run.lineCounter = 0;
  LoadTaxRateList(call, run.slots);
  LoadDatedTaxRates(call, run.periods);
  run.taxCodes = ReadTaxCodeMaster(call.userContext);
  // Replaces the party list and outputs of an earlier run; the fields below must therefore be set
  // after this line.
  ex = ExRunState{};
  ex.kind = kind;
  ex.era = era;
  ex.condition = condition.recordset();
  ex.mapped = mapped.recordset();
  auto statements =
      CreateOutside<components::IStatementQuery>(components::kClsidStatementQueryComponent);
  ado::RecordsetPtr parties;
  CheckComResult(Use(statements)
                     .OpenStatementRows(call.userContext, kPartyList, ex.mapped.get(), 2,
                                        GetSlipCursorType(0), 1, parties));
  ex.parties = Required(parties);
  ex.parties.first();
}

void BuildNextStatementsEx(const StatementCall& call, int32_t count, StatementRun& run,
                           ExRunState& ex) {
  // New outputs for each call, so rows handed out earlier are not repeated once the parties are
  // used up.
  ex.statements = MakeStatementLayout(kStatementRowLayout);
  ex.lines = MakeStatementLayout(kDetailLayout);
  // The condition is null until a run was opened, hence the test before the field is read.
  const bool slipRowForm = ex.condition && Flag(*ex.condition.get(), "SH_Out") == kSlipRowForm;
  std::vector<PartySlipRows> slipRows;
  if (ex.parties.is_record_exist()) {
    const auto statements =
        CreateOutside<components::IStatementQuery>(components::kClsidStatementQueryComponent);
    for (int32_t handled = 0; !ex.parties.is_eof() && handled < count; ++handled) {
      // Remembers the last number used before this party, so that RateTextsAfter can tell its
      // lines from those of earlier parties.
      const int32_t before = run.lineCounter;
      ado::RecordsetPtr rows = HandleParty(call, statements, run, ex);
      if (slipRowForm)
        slipRows.push_back({std::move(rows), RateTextsAfter(ex, before)});
      ex.parties.next();
    }
  }
  if (ex.statements.is_record_exist())
    ex.statements.first();
  // With no party handled, the empty line layout is handed out, in the slip-row form as well.
  if (!ex.lines.is_record_exist())
    return;
  if (slipRowForm)
    ex.lines = SlipRowForm(slipRows);
  else
    ex.lines.first();
}

}  // namespace nsst
