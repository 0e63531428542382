/*
 * Turns a failed call into one printed line and exit code 1; lacking error information, the
 * description stays blank.
 */
#include "host/JobStep.h"

#include "platform/com/ErrorInfo.h"

namespace host {

int FailedStep(std::FILE* out, const char* step, com::HRESULT hr) {
  const auto info = com::GetErrorInfo();
  std::fprintf(out, "%s failed: 0x%08X %s\n", step, static_cast<unsigned>(hr),
               info ? info->description.c_str() : "");
  return 1;
}

}  // namespace host
