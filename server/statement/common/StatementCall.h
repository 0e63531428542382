// What the steps of the statement classes share with their method: the caller's user context
// (the first argument of every data-component call), the error text a refusal leaves, and the
// company settings the object reads once. Steps refuse with Refuse (the module's codes and
// message texts, not logged); failures of outside components travel as COM errors.
//
// Outside components are created afresh for the step by CLSID. One that does not offer the
// interface asked for leaves the pointer empty, and the first call through it fails with
// E_POINTER (Use); any other failure to create it fails at once with its own code.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/HResult.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ErrorText.h"

namespace nsst {

// The company settings a statement reads: the included-tax recalculation flag (1: the included
// tax of a rate group is recomputed from its rounded totals).
class CompanySettingsSource {
 public:
  virtual int16_t IncludedTaxRecalcFlag() = 0;

 protected:
  ~CompanySettingsSource() = default;
};

struct StatementCall {
  const std::string& userContext;
  framework::ErrorText& errorText;
  CompanySettingsSource& company;
};

// The message of NSST_E_BAD_CONDITION.
inline constexpr int32_t kBadConditionMessage = 859;

// Stores the text of message `message` and throws `code` (framework::RaiseStep).
[[noreturn]] void Refuse(framework::ErrorText& errorText, com::HRESULT code, int32_t message,
                         std::source_location where = std::source_location::current());

// Component `clsid` as interface T; null when it does not offer T; any other failure to create
// it raises its code as a COM error.
template <class T>
com::ComPtr<T> CreateOutside(const com::CLSID& clsid) {
  com::ComPtr<T> component;
  const com::HRESULT hr = com::CreateInstance(clsid, component);
  if (hr == com::E_NOINTERFACE) {
    com::GetErrorInfo();
    return nullptr;
  }
  framework::CheckComResult(hr);
  return component;
}

// The component behind `pointer`; E_POINTER as a COM error when it is empty.
template <class T>
T& Use(const com::ComPtr<T>& pointer) {
  if (!pointer)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return *pointer;
}

}  // namespace nsst
