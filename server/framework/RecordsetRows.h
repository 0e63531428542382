// Whether a recordset a client or a component handed over holds rows: not on both BOF and EOF
// (an empty one is) and counting one row at least.
#pragma once

namespace ado {
class Recordset;
}

namespace framework {

bool HasRows(const ado::Recordset& rows);
// False for no recordset at all.
bool HasRows(const ado::Recordset* rows);

}  // namespace framework
