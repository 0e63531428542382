// CBOCommon: the business-object base that knows who the caller is. It keeps the caller's
// user-context string (the first argument of every data-component call), filled at activation,
// and reports COM errors to the caller and to the outside error log.
#pragma once

#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ErrorText.h"
#include "server/framework/NuvBase.h"
#include "server/framework/StepFailure.h"

namespace framework {

// The labels of the module's name in a call context: most servers name their component, the
// arrangement server its coclass as the module.
inline constexpr std::string_view kComponentNameLabel = "コンポーネント名";
inline constexpr std::string_view kModuleNameLabel = "モジュール名";

// Who a business class is, for the COM error information and the log of its methods.
struct ComponentIdentity {
  com::CLSID clsid;             // the class's CLSID: the GUID of its error information
  std::string_view progId;      // its ProgID ("NUVOSVR.NUVONDfRegist.1"): the error source
  std::string_view moduleName;  // the module's name in the log's call context ("NuvNDfRegist")
  std::string_view contextLabel = kComponentNameLabel;  // how the call context names it
};

class CBOCommon : public CNuvBase {
 public:
  // At most this many UTF-16 units of a call-context text are kept.
  static constexpr size_t kMaxContextLength = 1023;

  ~CBOCommon() override = default;

  // Fills the user-context string with GetUserContext. A failure on the way is dropped, leaving
  // the string as it was (null, or empty); activation always succeeds.
  com::HRESULT Activate() override;
  // Sets the user-context string to the empty string.
  void Deactivate() override;

  // The account name of the caller at the start of the call chain. Throws ComFailure
  // (CONTEXT_E_NOCONTEXT) outside a business call.
  std::string GetOriginalCallerName() const;
  // The caller's user-context string from the outside UserIdentityLookup component; the empty
  // string when that component cannot be created. Throws ComFailure when there is no object
  // context or the lookup fails (with the component's error information).
  std::string GetUserContext() const;

  // Reports a caught COM error: writes it to the error log with `context` (LogError; the log's
  // own failures are swallowed), sets it as this thread's COM error information (its GUID,
  // source and description, or the system message text of its code when it has no description)
  // and returns its code.
  virtual com::HRESULT ReportError(const com::ComError& error, std::string_view context);
  // Writes one entry to the outside ErrorLogWriter. Returns S_OK, or the code of the failure
  // that kept the entry from being written; it never throws.
  com::HRESULT LogError(com::HRESULT hr, std::string_view source, std::string_view systemMessage,
                        std::string_view description, std::string_view context);

  // The call context of the log: "呼び出しユーザーID:<caller>, コンポーネント名:<module>,
  // メソッド名:<method>", without the method part when `method` is empty; cut to
  // kMaxContextLength.
  static std::string FormatCallContext(std::string_view caller, std::string_view module,
                                       std::string_view method);
  // The same with `label` (kModuleNameLabel ...) in place of "コンポーネント名".
  static std::string FormatCallContext(std::string_view caller, std::string_view label,
                                       std::string_view module, std::string_view method);
  // ReportError with the call context of `method` of `identity`'s module (under its label) and
  // the original caller's name (empty when it cannot be determined: the report still completes).
  com::HRESULT ReportMethodError(const com::ComError& error, const ComponentIdentity& identity,
                                 std::string_view method);

  // The user-context string as activation left it; nullopt until an activation filled it.
  const std::optional<std::string>& userContext() const { return userContext_; }

 protected:
  CBOCommon() = default;

  // The end of every business method: runs `body` (which returns the method's HRESULT) with a
  // fresh error text, turns what it throws into the method's result, votes and returns it.
  //   StepFailure      its code; COM error information of `identity` with the stored text
  //                    ("Unknown Error" when none); not logged
  //   com::ComError    ReportMethodError: logged with the call context and published
  //   std::bad_alloc   E_OUTOFMEMORY, reported as a COM error
  //   anything else    E_UNEXPECTED, reported as a COM error with its message
  template <class Body>
  com::HRESULT RunMethod(const ComponentIdentity& identity, std::string_view method,
                         ErrorText& errorText, Body&& body);

 private:
  std::optional<std::string> userContext_;  // null after construction
};

template <class Body>
com::HRESULT CBOCommon::RunMethod(const ComponentIdentity& identity, std::string_view method,
                                  ErrorText& errorText, Body&& body) {
  errorText.Clear();
  com::HRESULT hr = com::S_OK;
  try {
    hr = std::forward<Body>(body)();
  } catch (const StepFailure& failure) {
    hr = failure.hr();
    PublishErrorInfo(identity.clsid, identity.progId, errorText.Description());
  } catch (const com::ComError& error) {
    hr = ReportMethodError(error, identity, method);
  } catch (const std::bad_alloc&) {
    hr = ReportMethodError(com::ComError(com::E_OUTOFMEMORY), identity, method);
  } catch (const std::exception& error) {
    hr = ReportMethodError(com::ComError(com::E_UNEXPECTED, error.what()), identity, method);
  }
  VoteTransaction(hr);
  return hr;
}

}  // namespace framework
