// A local date and time to the second, as the report prints a file's last write or an update.
#pragma once

#include <cstdint>

namespace sysdoc {

struct LocalDateTime {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
};

}  // namespace sysdoc
