// The company's fraction-handling setting in the partners' coding. The company row stores down
// and up the other way round from a partner's setting (NTmsmHasu), so that one line prices alike
// whether the company's or a partner's setting rounds it:
//
//   stored  partners' coding  rounds (nuvtools::RoundModeForFraction)
//   0       1                 up, away from zero
//   1       0                 down, toward zero
//   2       2                 halves away from zero
//   other   as stored         halves away from zero, as every server rounds a setting it does
//                             not know
//
// Header-only, so that a screen takes the same answer without linking the server framework.
#pragma once

#include <cstdint>

namespace framework {

constexpr int16_t PartnerRoundingCoding(int16_t stored) {
  if (stored == 0)
    return 1;
  if (stored == 1)
    return 0;
  return stored;
}

}  // namespace framework
