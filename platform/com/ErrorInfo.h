// COM error information: one record per thread, set by the failing object and taken by its caller.
#pragma once

#include <optional>
#include <string>

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"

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
// Throws ComError(hr) when hr is a failure code, with the description the failing object left in
// this thread's record when it left one.
void ThrowIfFailedWithInfo(HRESULT hr);

// Answered by objects whose methods set error information: S_OK for an interface whose methods
// do, S_FALSE for any other.
class ISupportErrorInfo : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("{DF0B3D60-548F-101B-8E65-08002B2BD119}");
  virtual HRESULT InterfaceSupportsErrorInfo(const IID& iid) = 0;
};

}  // namespace com
