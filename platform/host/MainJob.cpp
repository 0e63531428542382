/*
 * Prints a short diagnostic run to the given stream: the home folder, the registered COM classes,
 * then one query text built through a COM object. The last step alone decides the returned status,
 * 0 or 1, since the steps before it report none.
 */
#include "platform/host/MainJob.h"

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/win/Folders.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"

namespace host {
namespace {

// Returns 1 so that a failing step can report and leave in one statement. Without error info the
// line ends after the code, which is cast to unsigned because %X expects that type.
int Fail(std::FILE* out, const char* step, com::HRESULT hr) {
  const auto info = com::GetErrorInfo();
  std::fprintf(out, "%s failed: 0x%08X %s\n", step, static_cast<unsigned>(hr),
               info ? info->description.c_str() : "");
  return 1;
}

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
  com::HRESULT hr = com::CreateInstance(nuvqgenhan::kProgIdNUVOSlipRegist, slips);
  if (com::FAILED(hr))
    return Fail(out, "creating NUVODA.NUVOSlipRegist.1", hr);
  hr = slips->SetNDfLastSlipCondition(50, 0);
  if (com::FAILED(hr))
    return Fail(out, "SetNDfLastSlipCondition", hr);
  std::string text;
  slips->GetQueryString(&text);
  std::fprintf(out, "query text, last sales slip:\n  %s\n", text.c_str());
  return 0;
}

}  // namespace

int RunMainJob(std::FILE* out) {
  std::fprintf(out, "NUVO_HOME: %s\n", win::NuvoHome().c_str());
  PrintRegisteredClasses(out);
  return QueryTexts(out);
}

}  // namespace host
