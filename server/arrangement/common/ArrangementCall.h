// What the steps of the arrangement slip server's classes share with their method: the caller's
// user context (the first argument of every data-component call), the business object whose
// per-call state they use (CHanTehaiBase: the master caches, the tax rates, the company
// settings) and its way of refusing. Steps refuse with Refuse and the module's codes
// (HanTehaiResults.h); failures of outside components travel as COM errors.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "server/arrangement/HanTehaiResults.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/SlipKinds.h"

namespace nuvhantehai {

class CHanTehaiBase;

// The slip and line kinds the steps tell apart.
using namespace framework::slipkinds;

struct ArrangementCall {
  const std::string& userContext;
  CHanTehaiBase& base;

  // Stores `message` (CHanTehaiBase::SetErrorText) and throws `code` as the step's refusal.
  [[noreturn]] void Refuse(com::HRESULT code, std::string_view message,
                           std::source_location where = std::source_location::current()) const;

  // Component `clsid` as interface T, created for the step; `refusal` (HANTEHAI_E_CREATE_IF
  // unless the step says otherwise) with "インターフェースの取得に失敗しました。" when it cannot
  // be created.
  template <class T>
  com::ComPtr<T> Create(const com::CLSID& clsid, com::HRESULT refusal = HANTEHAI_E_CREATE_IF,
                        std::source_location where = std::source_location::current()) const {
    com::ComPtr<T> component = framework::CreateComponentOrNull<T>(clsid);
    if (!component)
      Refuse(refusal, kTextCreateInterface, where);
    return component;
  }
};

}  // namespace nuvhantehai
