// The dates a sales slip may take, from the company's settings: the first day of its data
// (also the lowest date admitted), the slip closing date of sales and the first days of use of
// projects 2 and 3. The last date of the data period is the end of the company's latest term.
#pragma once

#include <cstdint>

#include "client/sales/HeaderState.h"

namespace j6360 {

// Failures go to the caller (com::ComError with the component's text).
SlipDateBounds ReadSlipDateBounds(int32_t latestTermEnd);

}  // namespace j6360
