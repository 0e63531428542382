// Whether a slip screen may register a new direct-delivery destination under a code the
// customer master does not hold at the slip date: only a code never used, or one whose last
// period of use ended by that date, may start anew (the master registration's answer).
#pragma once

#include <cstdint>
#include <string>

namespace slipkit {

// True when `code` is free at `date` (yyyymmdd). Throws com::ComError from the component.
bool DestinationCodeFree(const std::string& code, int32_t date);
// Message 737 with `date`: the code is still in use at that date.
std::string DestinationCodeInUseText(int32_t date);

}  // namespace slipkit
