#include "server/framework/BusinessObject.h"

#include <optional>
#include <string>

#include "platform/com/ErrorInfo.h"
#include "platform/database/DatabaseError.h"
#include "server/framework/ErrorText.h"

namespace framework {

void CBusinessObject::VoteTransaction(com::HRESULT hr) {
  if (voteRule_ == VoteRule::ByResult) {
    CNuvBase::VoteTransaction(hr);
    return;
  }
  complus::ObjectContext* context = complus::ObjectContext::Current();
  if (context != nullptr && writing_ && com::FAILED(hr))
    context->SetAbort();
}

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

com::HRESULT CBusinessObject::AnswerLostRace(std::string_view method, com::HRESULT hr) {
  const database::DatabaseError* lost = complus::CallScope::LostRace();
  if (lost == nullptr)
    return hr;
  // A step that met the race may have passed its code on as a refusal of its own, with no text
  // ("Unknown Error"): the clerk reads the race's text all the same.
  const std::optional<com::ErrorInfo>& published = com::PeekErrorInfo();
  if (hr == lost->hr() && published && published->description == lost->what())
    return hr;
  const database::DatabaseError race = *lost;
  const com::HRESULT answered = ReportMethodError(race, identity_, method);
  VoteTransaction(answered);
  return answered;
}

com::HRESULT CBusinessObject::NotBuiltYet(std::string_view method, complus::Access access) {
  return RunCall(method, access, [&]() -> com::HRESULT {
    RaiseStep(errorText_, com::E_NOTIMPL, std::string(method) + " is not available in this build.");
  });
}

}  // namespace framework
