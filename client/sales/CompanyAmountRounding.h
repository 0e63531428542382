// The company's rounding code of sales amounts ("CompLastHasuuWayHanbai"), which the form's line
// arithmetic follows so that it rounds as the sales slip server does.
#pragma once

#include <cstdint>

namespace j6360 {

// Failures go to the caller (com::ComError with the component's text).
int16_t ReadCompanyAmountRounding();

// The fraction setting of line amounts for the company's code: 0 gives 1, 1 gives 0, 2 gives 2;
// any other code leaves `current`.
int16_t AmountRoundingOfCode(int16_t code, int16_t current);

}  // namespace j6360
