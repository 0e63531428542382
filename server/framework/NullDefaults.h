// The default a slip writer stores for a client value left empty or NULL in its free columns
// (the Int, Money and Char columns of the slip headers and lines): a value the client sent stays
// as it is.
#pragma once

#include "platform/com/Variant.h"

namespace framework {

// A copy of `value`; when it is EMPTY or NULL, VT_I4 gives the long 0, VT_CY the currency 0 and
// VT_BSTR the empty text (any other type leaves it EMPTY).
com::Variant NullToDefault(const com::Variant& value, com::VarType type);

}  // namespace framework
