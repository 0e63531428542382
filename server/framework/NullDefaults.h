// The default a slip writer stores for a client value left empty or NULL in its free columns
// (the Int, Money and Char columns of the slip headers and lines): a value the client sent stays
// as it is.
#pragma once

#include <string_view>

#include "platform/com/Variant.h"

namespace ado {
class Recordset;
}

namespace framework {

// A copy of `value`; when it is EMPTY or NULL, VT_I4 gives the long 0, VT_CY the currency 0 and
// VT_BSTR the empty text (any other type leaves it EMPTY).
com::Variant NullToDefault(const com::Variant& value, com::VarType type);

// Sets the free columns of `row` from the client's `client`, in this order: `prefix` followed by
// Int1 to Int5 (VT_I4), Money1 to Money5 (VT_CY) and Char1 to Char3 (VT_BSTR), each through
// NullToDefault.
void CopyFreeColumns(ado::Recordset& row, const ado::Recordset& client, std::string_view prefix);

}  // namespace framework
