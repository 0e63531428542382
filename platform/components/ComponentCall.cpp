#include "platform/components/ComponentCall.h"

#include <exception>
#include <new>

#include "platform/com/ErrorInfo.h"

namespace components {

com::HRESULT ComponentCall::Fail(const ComponentInfo& who, const com::IID& iid) noexcept {
  try {
    throw;
  } catch (const com::ComError& e) {
    return Report(who, iid, e.hr(), e.what());
  } catch (const std::bad_alloc&) {
    return Report(who, iid, com::E_OUTOFMEMORY, "Out of memory");
  } catch (const std::exception& e) {
    return Report(who, iid, com::E_FAIL, e.what());
  } catch (...) {
    return Report(who, iid, com::E_FAIL, "Unknown failure");
  }
}

com::HRESULT ComponentCall::Report(const ComponentInfo& who, const com::IID& iid, com::HRESULT hr,
                                   const std::string& message) noexcept {
  try {
    com::SetErrorInfo(com::ErrorInfo{iid, ProgIdOf(who.name), message});
  } catch (...) {
    // Without memory for the record the code alone still tells the caller.
  }
  return hr;
}

std::string ComponentCall::ProgIdOf(std::string_view name) {
  std::string progId = "NUVOCMP.";
  progId += name;
  progId += ".1";
  return progId;
}

void ComponentCall::Check(com::HRESULT hr) {
  if (com::SUCCEEDED(hr))
    return;
  const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
  throw com::ComError(hr, info && !info->description.empty() ? info->description
                                                             : com::ComError::DescribeHResult(hr));
}

void ThrowFailure(com::HRESULT hr, const std::string& message) {
  throw com::ComError(hr, message);
}

}  // namespace components
