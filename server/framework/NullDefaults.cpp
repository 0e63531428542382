#include "server/framework/NullDefaults.h"

#include <cstdint>

#include "platform/com/Currency.h"

namespace framework {

com::Variant NullToDefault(const com::Variant& value, com::VarType type) {
  if (!value.IsEmpty() && !value.IsNull())
    return value;
  switch (type) {
    case com::VT_I4:
      return com::Variant(int32_t{0});
    case com::VT_CY:
      return com::Variant(com::Currency());
    case com::VT_BSTR:
      return com::Variant("");
    default:
      return com::Variant();
  }
}

}  // namespace framework
