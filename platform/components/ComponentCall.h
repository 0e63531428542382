// The boundary of every component method: a failing step inside throws com::ComError (or any
// exception); Run turns it into the method's HRESULT and the thread's COM error information
// (the interface's IID, the component's ProgID as source, the message as description). Nothing
// is thrown past it.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"

namespace components {

// Who a component is: its CLSID and its name; the ProgID is "NUVOCMP.<name>.1".
struct ComponentInfo {
  com::CLSID clsid;
  std::string_view name;
};

class ComponentCall {
 public:
  template <class Body>
  static com::HRESULT Run(const ComponentInfo& who, const com::IID& iid, Body&& body) noexcept {
    try {
      return body();
    } catch (...) {
      return Fail(who, iid);
    }
  }

  // Call from inside a catch block: the error information of the exception in flight, and its
  // HRESULT (E_OUTOFMEMORY for bad_alloc, E_FAIL for anything that is no ComError).
  static com::HRESULT Fail(const ComponentInfo& who, const com::IID& iid) noexcept;

  // Sets the thread's error information as a component failure and returns `hr`.
  static com::HRESULT Report(const ComponentInfo& who, const com::IID& iid, com::HRESULT hr,
                             const std::string& message) noexcept;

  static std::string ProgIdOf(std::string_view name);

  // For a component calling its own or another object's interface: a failing `hr` is thrown
  // on as ComError with the description of the error information it left (taken).
  static void Check(com::HRESULT hr);
};

// Throws the failure of a step: its code and a message built by the caller from fixed text.
[[noreturn]] void ThrowFailure(com::HRESULT hr, const std::string& message);

}  // namespace components
