// Whether a recordset a client or a component handed over holds rows: not on both BOF and EOF
// (an empty one is) and counting one row at least; whether the texts of its current row are
// UTF-8, as every text inside the system is.
#pragma once

namespace ado {
class Recordset;
}

namespace framework {

bool HasRows(const ado::Recordset& rows);
// False for no recordset at all.
bool HasRows(const ado::Recordset* rows);

// Whether every text (VT_BSTR) value of the current row is valid UTF-8.
bool TextsAreUtf8(const ado::Recordset& row);

}  // namespace framework
