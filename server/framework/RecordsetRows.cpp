#include "server/framework/RecordsetRows.h"

#include "platform/ado/Recordset.h"

namespace framework {

bool HasRows(const ado::Recordset& rows) {
  return !(rows.IsBOF() && rows.IsEOF()) && rows.RecordCount() >= 1;
}

bool HasRows(const ado::Recordset* rows) {
  return rows != nullptr && HasRows(*rows);
}

}  // namespace framework
