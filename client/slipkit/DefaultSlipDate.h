// The date a new slip starts on: the date of the screen's newest slip (today when there is none,
// or when the server could not be asked), brought into the company's data period and past its
// slip closing date.
#pragma once

#include <cstdint>
#include <optional>

namespace slipkit {

struct SlipDateLimits {
  int32_t lowest = 0;   // the earliest date a slip may take when none was registered
  int32_t first = 0;    // the first date of the data period
  int32_t closing = 0;  // the slip closing date: a new slip is dated after it
};

// `lastSlipDate` the newest slip's date, -1 when there is none, nullopt when it could not be
// asked; `today` as yyyymmdd.
int32_t DefaultSlipDate(std::optional<int32_t> lastSlipDate, const SlipDateLimits& limits,
                        int32_t today);

}  // namespace slipkit
