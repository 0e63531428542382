#include "platform/components/ArgumentRow.h"

#include "platform/components/ComponentCall.h"

namespace components {

ado::Recordset& ArgumentRow(ado::Recordset* rows, const std::string& missing,
                            const std::string& empty) {
  if (rows == nullptr)
    ThrowFailure(com::E_POINTER, missing);
  if (rows->IsBOF() && rows->IsEOF())
    ThrowFailure(com::E_INVALIDARG, empty);
  if (rows->IsBOF() || rows->IsEOF())
    rows->MoveFirst();
  return *rows;
}

}  // namespace components
