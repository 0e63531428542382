/*
 * Prints a GUID in its braced registry form; the stream operator goes through ToString, so both
 * give the same text.
 */
#include "platform/com/Guid.h"

#include <cstdio>
#include <ostream>

namespace com {

std::string GUID::ToString() const {
  // Room for 38 characters and the terminating zero.
  char buffer[39];
  std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(data1), static_cast<unsigned>(data2),
                static_cast<unsigned>(data3), data4[0], data4[1], data4[2], data4[3], data4[4],
                data4[5], data4[6], data4[7]);
  return buffer;
}

std::ostream& operator<<(std::ostream& os, const GUID& guid) {
  return os << guid.ToString();
}

}  // namespace com
