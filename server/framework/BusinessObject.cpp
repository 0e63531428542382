#include "server/framework/BusinessObject.h"

#include <string>

#include "platform/com/ErrorInfo.h"
#include "server/framework/ErrorText.h"

namespace framework {

void CBusinessObject::RefreshCallerContext() {
  callerContext_.clear();
  if (callerContextPolicy_ == CallerContext::Required) {
    callerContext_ = GetUserContext();
    return;
  }
  try {
    callerContext_ = GetUserContext();
  } catch (const com::ComError&) {
    // The body refuses an empty context with its own code; this failure's information must not
    // be taken for that refusal's.
    com::GetErrorInfo();
  }
}

com::HRESULT CBusinessObject::NotBuiltYet(std::string_view method, complus::Access access) {
  return RunCall(method, access, [&]() -> com::HRESULT {
    RaiseStep(errorText_, com::E_NOTIMPL, std::string(method) + " is not available in this build.");
  });
}

}  // namespace framework
