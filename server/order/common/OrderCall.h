// What the steps of the order slip server's classes share with their method: the caller's user
// context (the first argument of every data-component call) and the error text a refusing step
// leaves. Steps refuse with framework::RaiseStep and the module's codes (NJucRegistResults.h);
// failures of outside components travel as COM errors.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComponentCreation.h"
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

  // An empty recordset of the layout named `layout` (or made by `make`); NJUCREG_E_CREATE_SCHEMA
  // with "空スキーマの作成に失敗しました。" when it cannot be made.
  ado::RecordsetPtr EmptyLayout(
      std::string_view layout, std::source_location where = std::source_location::current()) const {
    ado::RecordsetPtr rows;
    if (com::FAILED(nuvschema::MakeEmptyRecordset(layout, rows)) || !rows)
      framework::RaiseStep(errorText, NJUCREG_E_CREATE_SCHEMA, kEmptyLayoutMessage, where);
    return rows;
  }
  ado::RecordsetPtr EmptyLayout(
      com::HRESULT (*make)(ado::RecordsetPtr&),
      std::source_location where = std::source_location::current()) const {
    ado::RecordsetPtr rows;
    if (com::FAILED(make(rows)) || !rows)
      framework::RaiseStep(errorText, NJUCREG_E_CREATE_SCHEMA, kEmptyLayoutMessage, where);
    return rows;
  }

  static constexpr std::string_view kEmptyLayoutMessage = framework::kCreateSchemaMessage;
};

}  // namespace nuvnjucregist
