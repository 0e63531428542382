#include "platform/components/statement/StatementQueryComponent.h"

#include <string>

#include "platform/components/statement/StatementPartyList.h"
#include "platform/components/statement/StatementSlipRows.h"
#include "platform/components/statement/StatementTaxRows.h"

namespace components {

HRESULT StatementQueryComponent::OpenStatementRows(const std::string& /*userContext*/, int32_t kind,
                                                   ado::Recordset* condition,
                                                   int32_t /*cursorLocation*/,
                                                   int32_t /*cursorType*/, int32_t /*lockType*/,
                                                   ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IStatementQuery::kIid, [&] {
    if (condition == nullptr)
      ThrowFailure(com::E_POINTER, "No condition row");
    if (kind == 0) {
      rows = statement::ReadStatementPartyList(*condition);
    } else if (kind == 1) {
      rows = statement::ReadStatementTaxRows(*condition);
    } else {
      ThrowFailure(com::E_INVALIDARG, "Unknown statement query kind " + std::to_string(kind));
    }
    return com::S_OK;
  });
}

HRESULT StatementQueryComponent::OpenSlipRows(const std::string& /*userContext*/,
                                              ado::Recordset* condition, int32_t /*cursorLocation*/,
                                              int32_t /*cursorType*/, int32_t /*lockType*/,
                                              ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IStatementQuery::kIid, [&] {
    if (condition == nullptr)
      ThrowFailure(com::E_POINTER, "No condition row");
    rows = statement::ReadStatementSlipRows(*condition);
    return com::S_OK;
  });
}

}  // namespace components
