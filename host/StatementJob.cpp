#include "host/StatementJob.h"

#include <cstdint>
#include <string>

#include "host/JobStep.h"
#include "host/SampleSlips.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/tools/TextValues.h"
#include "server/statement/NuvNSstMakingInterfaces.h"

namespace host {
namespace {

using com::Variant;
using nuvtools::TextValue;

constexpr int16_t kBilling = nuvnsstmaking::kBillingStatements;
constexpr int32_t kPeriodStart = 20240501;
constexpr int32_t kPeriodEnd = 20240531;
constexpr int16_t kClosingDay = 31;

// The stored statement of the period of customer `party`, as the billing statement component
// reads it back.
int PrintStoredStatement(std::FILE* out, components::IBillingStatement& stored,
                         const std::string& code, int32_t party) {
  ado::RecordsetPtr statements;
  const com::HRESULT hr = stored.GetStatements(kBilling, party, statements);
  if (com::FAILED(hr))
    return FailedStep(out, "GetStatements", hr);
  for (statements->MoveFirst(); !statements->IsEOF(); statements->MoveNext()) {
    if (statements->GetValue("NSstTo").ToI4() != kPeriodEnd)
      continue;
    std::fprintf(out,
                 "  customer %s: carried in %s, received %s, sales with tax %s, new balance %s"
                 " (registered by %s)\n",
                 code.c_str(), TextValue(*statements, "NSstSei").c_str(),
                 TextValue(*statements, "NSstNyu").c_str(),
                 TextValue(*statements, "NSstKomi").c_str(),
                 TextValue(*statements, "NSstZan").c_str(),
                 TextValue(*statements, "NSstInputUserID").c_str());
  }
  return 0;
}

}  // namespace

int RegisterBillingStatements(std::FILE* out) {
  com::ComPtr<nuvnsstmaking::INUVONSstMaking> making;
  if (const int failed = CreateStep(out, nuvnsstmaking::kProgIdNUVONSstMaking, making))
    return failed;
  const ado::RecordsetPtr conditions = BillingRunConditions(kPeriodStart, kPeriodEnd, kClosingDay);
  int32_t registered = 0;
  com::HRESULT hr = making->CalcNSstProc(kBilling, conditions.get(), &registered);
  if (com::FAILED(hr))
    return FailedStep(out, "CalcNSstProc", hr);

  // The billed customers of the period, by code, from the run's summary.
  ado::RecordsetPtr parties;
  hr = making->GetNSstMirror(kBilling, conditions.get(), &parties);
  if (com::FAILED(hr))
    return FailedStep(out, "GetNSstMirror", hr);
  std::fprintf(out, "billing statements of 2024-05 (closing day %d) registered: %s\n", kClosingDay,
               registered == 1 ? "yes" : "none to register");
  com::ComPtr<components::IBillingStatement> stored;
  hr = com::CreateInstance(components::kClsidBillingStatementComponent, stored);
  if (com::FAILED(hr))
    return FailedStep(out, "creating the billing statement component", hr);
  for (parties->MoveFirst(); !parties->IsEOF(); parties->MoveNext()) {
    if (const int failed = PrintStoredStatement(out, *stored, TextValue(*parties, "NSstCode"),
                                                parties->GetValue("NSstNMstOldID").ToI4())) {
      return failed;
    }
  }
  return 0;
}

}  // namespace host
