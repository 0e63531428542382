// The statement query component: the party list, the tax rows and the slip rows of a statement run
// (interfaces/StatementInterfaces.h). Reads only.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StatementInterfaces.h"

namespace components {

class StatementQueryComponent : public com::Object<StatementQueryComponent, IStatementQuery> {
 public:
  static constexpr ComponentInfo kInfo{kClsidStatementQueryComponent, "StatementQueryComponent"};

  HRESULT OpenStatementRows(const std::string& userContext, int32_t kind, ado::Recordset* condition,
                            int32_t cursorLocation, int32_t cursorType, int32_t lockType,
                            ado::RecordsetPtr& rows) override;
  HRESULT OpenSlipRows(const std::string& userContext, ado::Recordset* condition,
                       int32_t cursorLocation, int32_t cursorType, int32_t lockType,
                       ado::RecordsetPtr& rows) override;
};

}  // namespace components
