// The business result of a slip server's method that answers a refusal in a recordset rather than
// by its code (the approvals): one row of the code (HResult) and its message (Message), with the
// cursor on it.
#pragma once

#include <string_view>

#include "platform/com/HResult.h"

namespace ado {
class Recordset;
}

namespace framework {

// Appends the row to the empty result `result` (the schema layout "HResult") and moves to it.
void PutBusinessResult(ado::Recordset& result, com::HRESULT code, std::string_view message);

}  // namespace framework
