// A recordset a caller hands a component method for its one row of arguments.
#pragma once

#include <string>

#include "platform/ado/Recordset.h"

namespace components {

// The argument row, on its first record when the cursor stands on none: E_POINTER with `missing`
// for no recordset, E_INVALIDARG with `empty` for one without a row.
ado::Recordset& ArgumentRow(ado::Recordset* rows, const std::string& missing,
                            const std::string& empty);

}  // namespace components
