// A slip's update time as the servers compare it before they write over a slip: the client sends
// the stored value back as a date or as a double of days (both OLE days), and two copies are the
// same slip state when they agree to the second.
#pragma once

#include <cstdint>

namespace com {
class Variant;
}

namespace framework {

// Whether `value` holds an update time at all (a date or a double).
bool IsUpdateTime(const com::Variant& value);
// The update time in whole seconds (rounded to the nearest). REQUIRES: IsUpdateTime(value).
int64_t UpdateTimeSeconds(const com::Variant& value);

}  // namespace framework
