// A list screen's search period (dates yyyymmdd, 0 open) and slip-number range, as its panes,
// its controls and its stored condition hand it on to each other.
#pragma once

#include <cstdint>

namespace nuvclient {

struct PeriodRange {
  int32_t dateFrom = 0;
  int32_t dateTo = 0;
  int32_t numberFrom = 0;
  int32_t numberTo = 0;
  friend bool operator==(const PeriodRange&, const PeriodRange&) = default;
};

}  // namespace nuvclient
