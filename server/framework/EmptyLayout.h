// The empty recordsets a business step fills: a table or named layout of the schema catalogue
// by its name ("NDfhResult", "NJucdID", "HResult" ...) or made by one of the schema library's
// makers (nuvschema::MakeNDfRecordset ...). A layout that cannot be made is the module's refusal
// with "空スキーマの作成に失敗しました。" (kCreateSchemaMessage), never a null recordset.
//
// The step's call context names the module's refusal and how it refuses:
//
//   Call::kCreateSchemaRefusal        the module's code (NDFREG_E_CREATE_SCHEMA ...)
//   call.Refuse(code, message, where) when the module refuses through its base class
//   call.errorText                    otherwise: RaiseStep stores the message there
#pragma once

#include <source_location>
#include <string_view>
#include <type_traits>

#include "platform/ado/Recordset.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/ErrorText.h"
#include "server/framework/StepMessages.h"

namespace framework {

// The layout named `layout`, or made by `make(rows)`; null when it cannot be made.
inline ado::RecordsetPtr TryEmptyLayout(std::string_view layout) {
  ado::RecordsetPtr rows;
  if (com::FAILED(nuvschema::MakeEmptyRecordset(layout, rows)))
    return nullptr;
  return rows;
}
template <class Maker>
requires std::is_invocable_r_v<com::HRESULT, Maker, ado::RecordsetPtr&> ado::RecordsetPtr
TryEmptyLayout(const Maker& make) {
  ado::RecordsetPtr rows;
  if (com::FAILED(make(rows)))
    return nullptr;
  return rows;
}

// An empty recordset of `layout` (a name or a maker); when it cannot be made the step refuses
// through `call` with Call::kCreateSchemaRefusal. The caller owns the recordset.
template <class Call, class Layout>
ado::RecordsetPtr EmptyLayout(const Call& call, const Layout& layout,
                              std::source_location where = std::source_location::current()) {
  ado::RecordsetPtr rows = TryEmptyLayout(layout);
  if (rows)
    return rows;
  if constexpr (requires { call.Refuse(Call::kCreateSchemaRefusal, kCreateSchemaMessage, where); })
    call.Refuse(Call::kCreateSchemaRefusal, kCreateSchemaMessage, where);
  else
    RaiseStep(call.errorText, Call::kCreateSchemaRefusal, kCreateSchemaMessage, where);
}

}  // namespace framework
