/*
 * Drives the statement server for one StatementRun: registering, listing or deleting, each with
 * its own server object and conditions built afresh from the run. Registering ends with the
 * listing, which asks the server for the run's parties and then reads each party's statements
 * through a second component. The first step that fails ends the call with a nonzero answer.
 * Nothing is taken back when the listing fails, so such an answer can follow a completed
 * registration.
 */
#include "host/StatementMaking.h"

#include <cstdint>
#include <string>

#include "host/JobStep.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/tools/TextValues.h"
#include "server/statement/NuvNSstMakingInterfaces.h"

namespace host {
namespace {

using nuvtools::TextValue;

// Any kind other than billing is worded as payment, the same split PartyWord makes.
const char* SideName(int16_t kind) {
  return kind == nuvnsstmaking::kBillingStatements ? "billing" : "payment";
}

const char* PartyWord(int16_t kind) {
  return kind == nuvnsstmaking::kBillingStatements ? "customer" : "supplier";
}

void PrintRunLine(std::FILE* out, const StatementRun& run, const char* what) {
  // A run for one party adds its code after the closing day, as in "(closing day 31, 1001)"; a run
  // for all parties adds nothing.
  const std::string party = run.code.empty() ? std::string() : ", " + run.code;
  std::fprintf(out, "%s statements of %d to %d (closing day %d%s) %s\n", SideName(run.kind),
               run.start, run.end, run.closingDay, party.c_str(), what);
}

// The stored statement of the run's period of party `party`, as the statement component reads
// it back.
int PrintStoredStatement(std::FILE* out, const StatementRun& run,
                         components::IBillingStatement& stored, const std::string& code,
                         int32_t party) {
  ado::RecordsetPtr statements;
  const com::HRESULT hr = stored.GetStatements(run.kind, party, statements);
  if (com::FAILED(hr))
    return FailedStep(out, "GetStatements", hr);
  for (statements->MoveFirst(); !statements->IsEOF(); statements->MoveNext()) {
    // GetStatements is given the side and the party but no period, so statements of other periods
    // are passed over here. Only the end date is compared, not the start.
    if (statements->GetValue("NSstTo").ToI4() != run.end)
      continue;
    std::fprintf(
        out,
        "  %s %s: carried in %s, received %s, sales %s, tax %s, sales with tax %s,"
        " new balance %s (registered by %s)\n",
        PartyWord(run.kind), code.c_str(), TextValue(*statements, "NSstSei").c_str(),
        TextValue(*statements, "NSstNyu").c_str(), TextValue(*statements, "NSstUri").c_str(),
        TextValue(*statements, "NSstZei").c_str(), TextValue(*statements, "NSstKomi").c_str(),
        TextValue(*statements, "NSstZan").c_str(),
        TextValue(*statements, "NSstInputUserID").c_str());
  }
  // A party with no statement ending on the run's last day prints no line and still counts as a
  // success.
  return 0;
}

}  // namespace

int MakeStatements(std::FILE* out, const StatementRun& run) {
  com::ComPtr<nuvnsstmaking::INUVONSstMaking> making;
  if (const int failed = CreateStep(out, nuvnsstmaking::kProgIdNUVONSstMaking, making))
    return failed;
  // Held in a local variable because the server call gets only the raw pointer, which has to stay
  // valid until the call returns.
  const ado::RecordsetPtr conditions = StatementConditions(run);
  int32_t registered = 0;
  const com::HRESULT hr = making->CalcNSstProc(run.kind, conditions.get(), &registered);
  if (com::FAILED(hr))
    return FailedStep(out, "CalcNSstProc", hr);
  // Having nothing to register is no failure: the line says so and the stored statements are
  // listed all the same.
  PrintRunLine(out, run, registered == 1 ? "registered: yes" : "registered: none to register");
  return PrintStoredStatements(out, run);
}

int PrintStoredStatements(std::FILE* out, const StatementRun& run) {
  com::ComPtr<nuvnsstmaking::INUVONSstMaking> making;
  if (const int failed = CreateStep(out, nuvnsstmaking::kProgIdNUVONSstMaking, making))
    return failed;
  // The parties of the period, by code, from the run's summary.
  const ado::RecordsetPtr conditions = StatementConditions(run);
  ado::RecordsetPtr parties;
  com::HRESULT hr = making->GetNSstMirror(run.kind, conditions.get(), &parties);
  if (com::FAILED(hr))
    return FailedStep(out, "GetNSstMirror", hr);
  com::ComPtr<components::IBillingStatement> stored;
  hr = com::CreateInstance(components::kClsidBillingStatementComponent, stored);
  if (com::FAILED(hr))
    return FailedStep(out, "creating the billing statement component", hr);
  for (parties->MoveFirst(); !parties->IsEOF(); parties->MoveNext()) {
    // The code is only printed; NSstNMstOldID is what GetStatements looks the party up by. The
    // first party that fails ends the list, and the lines already printed stay.
    if (const int failed = PrintStoredStatement(out, run, *stored, TextValue(*parties, "NSstCode"),
                                                parties->GetValue("NSstNMstOldID").ToI4())) {
      return failed;
    }
  }
  return 0;
}

int DeleteStatements(std::FILE* out, const StatementRun& run) {
  com::ComPtr<nuvnsstmaking::INUVONSstMaking> making;
  if (const int failed = CreateStep(out, nuvnsstmaking::kProgIdNUVONSstMaking, making))
    return failed;
  // Built just as in MakeStatements, so the same run names the same side, period, closing day and
  // party code.
  const ado::RecordsetPtr conditions = StatementConditions(run);
  const com::HRESULT hr = making->DeleteNSstProc(run.kind, conditions.get());
  if (com::FAILED(hr))
    return FailedStep(out, "DeleteNSstProc", hr);
  PrintRunLine(out, run, "taken back");
  return 0;
}

}  // namespace host
