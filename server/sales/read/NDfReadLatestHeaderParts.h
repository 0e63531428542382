// What the header refreshes of a slip from the current masters share: the runs of columns each
// copies from the client's header row unchanged, in the order they are written; the party
// and a text read with the blanks around it removed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"

namespace nuvndfregist::latest {

// NDfhResult, NDfhPast, then the key columns NDfhID .. NDfhLink1OldID.
extern const std::span<const std::string_view> kHeadColumns;
// The linked slips and the person in charge: NDfhNMithID .. NDfhTanOldID.
extern const std::span<const std::string_view> kLinkColumns;
// NDfhTekmei .. NDfhProgramClass and NDfhMark.
extern const std::span<const std::string_view> kMiddleColumns;
// NDfhRequestFlg .. NDfhDfhID2.
extern const std::span<const std::string_view> kTailColumns;

// A text column without the blanks before and after it; NULL gives "".
std::string TrimmedBoth(const ado::Recordset& row, std::string_view column);

}  // namespace nuvndfregist::latest
