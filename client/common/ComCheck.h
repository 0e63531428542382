// The check of a component call inside the screens: a failed call goes on as com::ComError with
// the description the failing component left, else the system's text of its code.
#pragma once

#include "platform/com/ErrorInfo.h"
#include "platform/com/HResult.h"

namespace nuvclient {

inline void Check(com::HRESULT hr) {
  com::ThrowIfFailedWithInfo(hr);
}

}  // namespace nuvclient
