// What the steps of the order slip server's classes share with their method: the caller's user
// context (the first argument of every data-component call) and the error text a refusing step
// leaves. Steps refuse with framework::RaiseStep and the module's codes (NJucRegistResults.h);
// failures of outside components travel as COM errors.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/EmptyLayout.h"
#include "server/framework/ErrorText.h"
#include "server/framework/SlipKinds.h"
#include "server/framework/StepMessages.h"
#include "server/order/NJucRegistResults.h"

namespace nuvnjucregist {

// The slip and line kinds the steps tell apart.
using namespace framework::slipkinds;
inline constexpr int16_t kPurchaseOrder2 = 86;

// A row's numbers, NULL and EMPTY read as 0, as in every server.
using nuvtools::AmountValue;
using nuvtools::LongValue;
using nuvtools::ShortValue;

struct OrderCall {
  const std::string& userContext;
  framework::ErrorText& errorText;

  // Component `clsid` as interface T, created for the step; NJUCREG_E_CREATE_IF with
  // "インターフェースの取得に失敗しました。" when it cannot be created.
  template <class T>
  com::ComPtr<T> Create(const com::CLSID& clsid,
                        std::source_location where = std::source_location::current()) const {
    return framework::CreateComponent<T>(clsid, errorText, NJUCREG_E_CREATE_IF, where);
  }

  // The refusal of a layout the schema library cannot make (framework::EmptyLayout).
  static constexpr com::HRESULT kCreateSchemaRefusal = NJUCREG_E_CREATE_SCHEMA;
};

using framework::EmptyLayout;

}  // namespace nuvnjucregist
