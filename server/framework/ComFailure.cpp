#include "server/framework/ComFailure.h"

#include <utility>

namespace framework {

ComFailure::ComFailure(com::HRESULT hr, std::optional<com::ErrorInfo> info)
    : com::ComError(hr, info && !info->description.empty() ? info->description
                                                           : com::ComError::DescribeHResult(hr)),
      info_(std::move(info)) {}

void RaiseComError(com::HRESULT hr) {
  throw ComFailure(hr, com::GetErrorInfo());
}

std::optional<com::ErrorInfo> ErrorInfoOf(const com::ComError& error) {
  if (const auto* failure = dynamic_cast<const ComFailure*>(&error))
    return failure->info();
  // A bare code carries no information: what() is only the code's system text, which the
  // report publishes in its place, while the log records an empty description.
  if (!error.HasDescription())
    return std::nullopt;
  return com::ErrorInfo{com::GUID{}, std::string{}, error.what()};
}

}  // namespace framework
