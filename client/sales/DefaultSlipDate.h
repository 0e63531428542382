// The date a new slip starts on when the form opens: the sales date of the newest slip (today
// when there is none, or when the server cannot be asked), brought into the company's data
// period and past its slip closing date.
#pragma once

#include <cstdint>
#include <optional>

#include "client/sales/HeaderState.h"

namespace j6360 {

// `lastSlipDate` the newest slip's sales date, -1 when there is none, nullopt when it could not
// be asked; `today` as yyyymmdd.
int32_t DefaultSlipDate(std::optional<int32_t> lastSlipDate, const SlipDateBounds& bounds,
                        int32_t today);

// The same, the newest slip's date asked of the sales slip front; a failure is not shown.
int32_t InitDefaultDate(const SlipDateBounds& bounds);

}  // namespace j6360
