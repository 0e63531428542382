#include "host/MainJob.h"

#include <string>

#include "host/ArrangementJob.h"
#include "host/JobStep.h"
#include "host/SalesSlipJob.h"
#include "host/ShipmentJob.h"
#include "host/StatementJob.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/win/Folders.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"

namespace host {
namespace {

void PrintRegisteredClasses(std::FILE* out) {
  const auto classes = com::ListRegisteredClasses();
  std::fprintf(out, "%zu registered classes\n", classes.size());
  for (const auto& c : classes) {
    std::fprintf(out, "  %s  %s\n", c.clsid.ToString().c_str(), c.progId.c_str());
  }
}

// A report program's use of the query generator: the previous sales slip before one.
int QueryTexts(std::FILE* out) {
  com::ComPtr<nuvqgenhan::INUVOSlipRegist> slips;
  if (const int failed = CreateStep(out, nuvqgenhan::kProgIdNUVOSlipRegist, slips))
    return failed;
  const com::HRESULT hr = slips->SetNDfLastSlipCondition(50, 0);
  if (com::FAILED(hr))
    return FailedStep(out, "SetNDfLastSlipCondition", hr);
  std::string text;
  slips->GetQueryString(&text);
  std::fprintf(out, "query text, last sales slip:\n  %s\n", text.c_str());
  return 0;
}

}  // namespace

int RunMainJob(std::FILE* out) {
  std::fprintf(out, "NUVO_HOME: %s\n", win::NuvoHome().c_str());
  PrintRegisteredClasses(out);
  // The work runs on behalf of the account that runs it, a user of the company since setup.
  if (const int failed = QueryTexts(out))
    return failed;
  if (const int failed = RegisterSalesSlip(out))
    return failed;
  if (const int failed = RegisterBillingStatements(out))
    return failed;
  if (const int failed = RegisterArrangementSlip(out))
    return failed;
  return RegisterShipmentSlip(out);
}

}  // namespace host
