// Creating the outside components a business step calls. Every component is created afresh for
// the step that needs it (nothing is cached between calls) through the class registry by its
// CLSID and asked for the one interface the step uses. A component that cannot be created is a
// refusal of the server module (its code for "インターフェースの取得に失敗しました。"), not a COM
// error: what the registry left as error information is dropped, the refusal's own text being
// the description.
#pragma once

#include <source_location>
#include <string_view>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "server/framework/ErrorText.h"
#include "server/framework/StepMessages.h"

namespace framework {

// Component `clsid` as interface T, or null when it cannot be created (not registered, its module
// missing, the interface refused); the registry's error information is dropped.
template <class T>
com::ComPtr<T> CreateComponentOrNull(const com::CLSID& clsid) {
  com::ComPtr<T> component;
  if (com::FAILED(com::CreateInstance(clsid, component)) || !component) {
    com::GetErrorInfo();
    return nullptr;
  }
  return component;
}

// Component `clsid` as interface T; when it cannot be created the step refuses with the module's
// code `refusal` and kCreateInterfaceMessage (RaiseStep).
template <class T>
com::ComPtr<T> CreateComponent(const com::CLSID& clsid, ErrorText& errorText, com::HRESULT refusal,
                               std::source_location where = std::source_location::current()) {
  com::ComPtr<T> component = CreateComponentOrNull<T>(clsid);
  if (!component)
    RaiseStep(errorText, refusal, kCreateInterfaceMessage, where);
  return component;
}

}  // namespace framework
