// The company's rounding code of sales amounts ("CompLastHasuuWayHanbai"), which the form's line
// arithmetic follows, in the partners' coding (framework::PartnerRoundingCoding), so that it
// rounds as the sales slip server does.
#pragma once

#include <cstdint>

namespace j6360 {

// Failures go to the caller (com::ComError with the component's text).
int16_t ReadCompanyAmountRounding();

}  // namespace j6360
