// The base of the module's business classes: a business object (framework::CBOHanCommon) with
// its object context, the error text of its current method and the frame every method runs in.
#pragma once

#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "platform/com/HResult.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ErrorText.h"
#include "server/monthly/ModuleObjects.h"

namespace nmon {

class NMonObject : public framework::CBOHanCommon {
 protected:
  NMonObject() = default;

  // One business method: `body` (which returns the method's HRESULT) runs inside a call scope on
  // this object's context, so it joins the caller's business call or makes one of its own, and
  // ends in the framework's frame (RunMethod: StepFailure published, COM errors logged with the
  // call context of `method`, the vote). When this is the outermost call, its commit decides:
  // a vote of abort elsewhere in the call gives CONTEXT_E_ABORTED, a failed commit its code.
  // `access` Read for the methods that only read (they never wait for a writer).
  template <class Body>
  com::HRESULT Call(const framework::ComponentIdentity& identity, std::string_view method,
                    Body&& body, complus::Access access = complus::Access::Write);

  // The user-context string activation stored, "" when none.
  std::string StoredUserContext() const { return userContext().value_or(std::string()); }

  complus::ObjectContext& context() { return context_; }
  framework::ErrorText& errorText() { return errorText_; }

 private:
  complus::ObjectContext context_{this};
  framework::ErrorText errorText_;
  ModuleObject live_;
};

template <class Body>
com::HRESULT NMonObject::Call(const framework::ComponentIdentity& identity, std::string_view method,
                              Body&& body, complus::Access access) {
  try {
    complus::CallScope scope(context_, access);
    const com::HRESULT hr = RunMethod(identity, method, errorText_, std::forward<Body>(body));
    const com::HRESULT closed = scope.Close();
    return com::FAILED(hr) ? hr : closed;
  } catch (const com::ComError& error) {
    // The call could not begin (no database, the write lock busy) or its commit failed late.
    return ReportMethodError(error, identity, method);
  } catch (const std::bad_alloc&) {
    return com::E_OUTOFMEMORY;
  } catch (...) {
    return com::E_UNEXPECTED;
  }
}

}  // namespace nmon
