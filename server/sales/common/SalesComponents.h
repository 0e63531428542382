// Creating the outside components of the sales slip server. Every component is created afresh
// for a call (nothing is cached between calls) through the class registry by its CLSID and asked
// for the one interface the step uses.
#pragma once

#include <optional>
#include <source_location>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "server/framework/ComFailure.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesFailures.h"

namespace nuvndfregist {

// Component `clsid` as interface T. When it cannot be created (not registered, its module
// missing, the interface refused) the step refuses with NDFREG_E_CREATE_IF and
// "インターフェースの取得に失敗しました。"; what the registry left as error information is
// dropped, the refusal's own text being the description.
template <class T>
com::ComPtr<T> CreateComponent(const com::CLSID& clsid, framework::ErrorText& errorText,
                               std::source_location where = std::source_location::current()) {
  com::ComPtr<T> component;
  if (com::FAILED(com::CreateInstance(clsid, component)) || !component) {
    com::GetErrorInfo();
    RaiseStep(errorText, NDFREG_E_CREATE_IF, kCreateInterfaceMessage, where);
  }
  return component;
}

// For the components whose creation a step does not test: null when it cannot be created, and
// the first call through Use then fails as the COM error E_POINTER.
template <class T>
com::ComPtr<T> TryCreateComponent(const com::CLSID& clsid) {
  com::ComPtr<T> component;
  if (com::FAILED(com::CreateInstance(clsid, component)))
    com::GetErrorInfo();
  return component;
}

template <class T>
T& Use(const com::ComPtr<T>& component) {
  if (!component)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return *component;
}

// For a component whose creation failure is a plain COM error of the step (the tax code
// master of the line reader): the creation's code with the registry's error information.
template <class T>
com::ComPtr<T> CreateComponentOrRaise(const com::CLSID& clsid) {
  com::ComPtr<T> component;
  framework::CheckComResult(com::CreateInstance(clsid, component));
  return component;
}

}  // namespace nuvndfregist
