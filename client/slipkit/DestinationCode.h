// Whether a new direct-delivery destination may be registered under a code a slip names: a code
// never used, or one whose last usage period ended by the slip's date, may start anew.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace components {
class IMasterRegistration;
}

namespace slipkit {

// Nothing when `code` may be registered at `date`; else the text to show (message 737 with the
// date). A failing call throws com::ComError.
std::optional<std::string> RefuseNewDestinationCode(components::IMasterRegistration& registration,
                                                    const std::string& code, int32_t date);

}  // namespace slipkit
