/*
 * Scales OLE days by 86400 to whole seconds, so that 1.5 gives 129600.
 */
#include "server/framework/UpdateTime.h"

#include <cmath>

#include "platform/com/Variant.h"

namespace framework {

bool IsUpdateTime(const com::Variant& value) {
  return value.vt() == com::VT_DATE || value.vt() == com::VT_R8;
}

int64_t UpdateTimeSeconds(const com::Variant& value) {
  // Whatever is not VT_DATE is read as a double, hence the precondition.
  const double days = value.vt() == com::VT_DATE ? value.date() : value.r8();
  return std::llround(days * 86400.0);
}

}  // namespace framework
