// The outside components a slip screen calls: each is created for one operation through the
// class registry and released at its end. A component that cannot be created (not registered,
// its module missing, the interface refused) is the plain failure E_FAIL, as com::ComError, which
// the screen's operation reports as it reports any COM error.
#pragma once

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"

namespace slipkit {

template <class T>
com::ComPtr<T> CreateComponent(const com::CLSID& clsid) {
  com::ComPtr<T> component;
  if (com::FAILED(com::CreateInstance(clsid, component)) || !component)
    throw com::ComError(com::E_FAIL);
  return component;
}

}  // namespace slipkit
