// A COM error as the caller of a failing call receives it: the code, and the error information
// the failing object left on the thread (none when it left none). Outside components report
// failure by HRESULT; a business step that calls one turns a failing HRESULT into this exception
// with RaiseComError, so the method frame can log and publish what the component said.
#pragma once

#include <optional>

#include "platform/com/ErrorInfo.h"
#include "platform/com/HResult.h"

namespace framework {

class ComFailure : public com::ComError {
 public:
  // what() is the description of `info`, or the code's standard text when there is none.
  ComFailure(com::HRESULT hr, std::optional<com::ErrorInfo> info);

  const std::optional<com::ErrorInfo>& info() const { return info_; }

 private:
  std::optional<com::ErrorInfo> info_;
};

// Throws ComFailure(hr) with this thread's error information, which it takes (clears).
[[noreturn]] void RaiseComError(com::HRESULT hr);
// RaiseComError(hr) when hr is a failure code.
inline void CheckComResult(com::HRESULT hr) {
  if (com::FAILED(hr))
    RaiseComError(hr);
}

// The error information a caught COM error carries: a ComFailure's own (possibly none); none
// for a com::ComError raised with its code alone (com::ComError(hr)); for any other
// com::ComError (the recordset's, the database's: errors raised with their message) no GUID, no
// source and its message as description.
std::optional<com::ErrorInfo> ErrorInfoOf(const com::ComError& error);

}  // namespace framework
