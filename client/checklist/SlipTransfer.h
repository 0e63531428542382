// The shown slip back into the recordsets the sales slip front's credit-limit check takes: one
// header row of the layout "NDfhResult" and one row of the layout "NDfID" per line that holds
// goods. The rows go into the caller's empty recordsets; no other row is read or moved.
#pragma once

#include <cstdint>
#include <string_view>

#include "client/checklist/ChecklistSlip.h"
#include "platform/ado/Recordset.h"

namespace j6361 {

// One header row from the slip: the past flag as 0, the vendor type as 999 and the program class
// as `programId`, whatever the record holds; the result, the mark, the delivery days and the
// original slip's date are left as the new row has them. Recordset errors throw com::ComError.
void WriteHeaderRs(ado::Recordset& rows, const ChecklistSlip& slip, std::u16string_view programId);

// One row per line from `firstLine` up to, not including, `endLine` (held to 0 to 200) that has
// a product (NDfNSmsmOldID not 0) and either a line kind or a quantity; the vendor type as 999,
// the line's partner as none. A line directed as 9 (NDfSiji) is set to 0 in the record first,
// also when it gives no row. Recordset errors throw com::ComError.
void WriteDetailRs(ado::Recordset& rows, ChecklistSlip& slip, int32_t firstLine, int32_t endLine);

}  // namespace j6361
