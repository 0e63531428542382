// The records of the company data cache: the company's latest settings, a fiscal term, a
// period of the code settings and of the department code settings, and the rows kept whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Variant.h"

namespace j6390 {

struct CompLastInfo {
  int32_t valueA = 0;        // the closing day (CompLastShimekiriDate)
  int16_t valueB = 0;        // the sales tax-inclusion setting (CompLastUriageUchizeiTax)
  int16_t dateMode = 0;      // not 0: dates in the era form (CompLastDateMode)
  int16_t valueD = 0;        // the sales rounding setting (CompLastHasuuWayHanbai)
  int32_t earliestDate = 0;  // the earliest valid date (CompLastStartDate)
};

struct CompTermInfo {
  int32_t start = 0;
  int32_t end = 0;  // outside the term
};

struct HHistoryInfo {
  int16_t classNumber = 0;
  std::string group;
  int16_t value1 = 0;  // the code length
  int16_t value2 = 0;  // the zero fill
  int32_t start = 0;
  int32_t end = 0;  // outside the period
};

struct SHistoryInfo {
  int16_t value = 0;  // the department code length
  int32_t start = 0;
  int32_t end = 0;
};

// A row kept whole: its values in the recordset's field order.
using CompRow = std::vector<com::Variant>;

}  // namespace j6390
