#include "platform/com/ErrorInfo.h"

#include <utility>

namespace com {
namespace {

// One record per thread, as COM keeps it: a caller only ever sees the error its own call raised.
thread_local std::optional<ErrorInfo> tCurrentError;

}  // namespace

void SetErrorInfo(std::optional<ErrorInfo> info) {
  tCurrentError = std::move(info);
}

std::optional<ErrorInfo> GetErrorInfo() {
  return std::exchange(tCurrentError, std::nullopt);
}

const std::optional<ErrorInfo>& PeekErrorInfo() {
  return tCurrentError;
}

void ThrowIfFailedWithInfo(HRESULT hr) {
  if (SUCCEEDED(hr))
    return;
  const std::optional<ErrorInfo> info = GetErrorInfo();
  if (info && !info->description.empty())
    throw ComError(hr, info->description);
  throw ComError(hr);
}

}  // namespace com
