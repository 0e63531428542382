// What the steps of the shipment slip server's classes share with their method: the caller's user
// context (the first argument of every data-component call), the business object whose per-call
// state they use (CNSykRegistBase: caches, company settings, projects) and its way of refusing.
// Steps refuse with Refuse and the module's codes (NSykRegistResults.h); failures of outside
// components travel as COM errors.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/EmptyLayout.h"
#include "server/framework/SlipKinds.h"
#include "server/shipment/NSykRegistResults.h"

namespace nuvnsykregist {

class CNSykRegistBase;

// The slip and line kinds the steps tell apart.
using namespace framework::slipkinds;

// A row's numbers, NULL and EMPTY read as 0, as in every server.
using nuvtools::AmountValue;
using nuvtools::LongValue;
using nuvtools::ShortValue;

struct ShipmentCall {
  const std::string& userContext;
  CNSykRegistBase& base;

  // Stores `message` (CNSykRegistBase::SetErrorText) and throws `code` as the step's refusal.
  [[noreturn]] void Refuse(com::HRESULT code, std::string_view message,
                           std::source_location where = std::source_location::current()) const;

  // The refusal of a layout the schema library cannot make (framework::EmptyLayout).
  static constexpr com::HRESULT kCreateSchemaRefusal = NSYKREG_E_CREATE_SCHEMA;

  // Component `clsid` as interface T, created for the step; NSYKREG_E_CREATE_IF with
  // "インターフェースの取得に失敗しました。" when it cannot be created.
  template <class T>
  com::ComPtr<T> Create(const com::CLSID& clsid,
                        std::source_location where = std::source_location::current()) const {
    com::ComPtr<T> component = framework::CreateComponentOrNull<T>(clsid);
    if (!component)
      Refuse(NSYKREG_E_CREATE_IF, kTextCreateInterface, where);
    return component;
  }
};

using framework::EmptyLayout;

}  // namespace nuvnsykregist
