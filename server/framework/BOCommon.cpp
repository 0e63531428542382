#include "server/framework/BOCommon.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "server/framework/SystemMessage.h"

namespace framework {

com::HRESULT CBOCommon::Activate() {
  try {
    userContext_ = GetUserContext();
  } catch (const std::exception&) {
    // Activation never fails; the methods refresh the user context at their start anyway.
  }
  return com::S_OK;
}

void CBOCommon::Deactivate() {
  userContext_ = std::string();
}

std::string CBOCommon::GetOriginalCallerName() const {
  const complus::ObjectContext* context = complus::ObjectContext::Current();
  if (context == nullptr)
    throw ComFailure(complus::CONTEXT_E_NOCONTEXT, std::nullopt);
  return context->OriginalCallerName();
}

std::string CBOCommon::GetUserContext() const {
  // One business call looks its caller up once: the activation, the method and the calls it
  // makes on other objects, in this module or another, share the answer.
  const complus::ObjectContext* context = complus::ObjectContext::Current();
  const std::string key =
      context != nullptr ? "UserContext:" + context->OriginalCallerName() : std::string();
  if (context != nullptr) {
    if (const std::string* known = complus::CallScope::CallValue(key))
      return *known;
  }

  com::ComPtr<components::IUserIdentityLookup> lookup;
  if (com::FAILED(com::CreateInstance(components::kClsidUserIdentityLookup, lookup)) || !lookup) {
    // Without the lookup the caller simply has no user context; what the registry left on the
    // thread must not be taken for a later call's error.
    com::GetErrorInfo();
    return std::string();
  }
  std::string userContext;
  CheckComResult(lookup->GetUserContext(GetOriginalCallerName(), userContext));
  if (context != nullptr)
    complus::CallScope::KeepForCall(key, userContext);
  return userContext;
}

com::HRESULT CBOCommon::ReportError(const com::ComError& error, std::string_view context) {
  const com::HRESULT hr = error.hr();
  const std::optional<com::ErrorInfo> info = ErrorInfoOf(error);
  const std::string source = info ? info->source : std::string();
  const std::string description = info ? info->description : std::string();
  const std::string systemMessage = SystemMessageText(hr);

  LogError(hr, source, systemMessage, description, context);  // its failure is not ours
  PublishErrorInfo(info ? info->guid : com::GUID{}, source,
                   description.empty() ? systemMessage : description);
  return hr;
}

com::HRESULT CBOCommon::LogError(com::HRESULT hr, std::string_view source,
                                 std::string_view systemMessage, std::string_view description,
                                 std::string_view context) {
  // Logging never disturbs the caller: every failure here ends as the returned code.
  try {
    com::ComPtr<components::IErrorLogWriter> log;
    const com::HRESULT created = com::CreateInstance(components::kClsidErrorLogWriter, log);
    if (com::FAILED(created))
      return created;
    if (!log)
      return com::E_POINTER;
    const com::HRESULT written = log->WriteLog(hr, std::string(source), std::string(systemMessage),
                                               std::string(description), std::string(context));
    return com::FAILED(written) ? written : com::S_OK;
  } catch (const com::ComError& error) {
    return error.hr();
  } catch (const std::exception&) {
    return com::E_UNEXPECTED;
  }
}

std::string CBOCommon::FormatCallContext(std::string_view caller, std::string_view module,
                                         std::string_view method) {
  return FormatCallContext(caller, kComponentNameLabel, module, method);
}

std::string CBOCommon::FormatCallContext(std::string_view caller, std::string_view label,
                                         std::string_view module, std::string_view method) {
  // "呼び出しユーザーID:%s, <label>:%s[, メソッド名:%s]", built by parts: the names are never a
  // format.
  std::string text = "呼び出しユーザーID:";
  text += caller;
  text += ", ";
  text += label;
  text += ":";
  text += module;
  if (!method.empty()) {
    text += ", メソッド名:";
    text += method;
  }
  return com::text::Left(text, kMaxContextLength);
}

com::HRESULT CBOCommon::ReportMethodError(const com::ComError& error,
                                          const ComponentIdentity& identity,
                                          std::string_view method) {
  std::string caller;
  try {
    caller = GetOriginalCallerName();
  } catch (const com::ComError&) {
    // No object context: the report goes out with an empty user id.
  }
  return ReportError(error,
                     FormatCallContext(caller, identity.contextLabel, identity.moduleName, method));
}

}  // namespace framework
