#include "server/framework/BusinessObject.h"

#include "platform/com/ErrorInfo.h"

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

}  // namespace framework
