#include "server/framework/RecordsetRows.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"

namespace framework {

bool HasRows(const ado::Recordset& rows) {
  return !(rows.IsBOF() && rows.IsEOF()) && rows.RecordCount() >= 1;
}

bool HasRows(const ado::Recordset* rows) {
  return rows != nullptr && HasRows(*rows);
}

bool TextsAreUtf8(const ado::Recordset& row) {
  for (const com::Variant& value : row.RowValues()) {
    if (value.vt() == com::VT_BSTR && !com::text::IsValidUtf8(value.bstr()))
      return false;
  }
  return true;
}

}  // namespace framework
