// Variant equality (operator== in Variant.h) inline for the values rows hold most, for loops that
// compare whole rows cell by cell: a slip's lines are compared column by column on every save.
#pragma once

#include "platform/com/Variant.h"

namespace com {

// Exactly a == b.
inline bool SameValue(const Variant& a, const Variant& b) {
  const VarType vt = a.vt();
  if (vt != b.vt())
    return false;
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_I2:
      return a.i2() == b.i2();
    case VT_I4:
      return a.i4() == b.i4();
    case VT_CY:
      return a.cy() == b.cy();
    default:
      return a == b;
  }
}

}  // namespace com
