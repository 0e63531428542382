// COM error information: one record per thread, set by the failing object and taken by its caller.
#pragma once

#include <optional>
#include <string>

#include "platform/com/Guid.h"

namespace com {

struct ErrorInfo {
  GUID guid;                // the interface or class that raised it
  std::string source;       // usually the ProgID
  std::string description;  // the message text
};

// SetErrorInfo: replaces this thread's record (nullopt clears it).
void SetErrorInfo(std::optional<ErrorInfo> info);
// GetErrorInfo: hands back this thread's record and clears it, as COM does.
std::optional<ErrorInfo> GetErrorInfo();
// Looks at the record without taking it.
const std::optional<ErrorInfo>& PeekErrorInfo();

}  // namespace com
