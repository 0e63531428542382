// The sticky note of one line of a stored order slip: its flag and text, as given, with the
// caller's program class. Whatever the slip's state (approved, closed, linked), without a
// program lock or an update-time check.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/HResult.h"
#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

// Writes the note of line `lineNumber` of slip `slipId` of kind `slipKind` (86 names a slip stored
// as 85) through the order slip table and answers its result; a failing write (no such line) is
// raised as its COM error.
com::HRESULT SetStickyNote(const OrderCall& call, int32_t slipId, int16_t slipKind,
                           int16_t lineNumber, int16_t flag, std::string_view text,
                           std::string_view programClass);

}  // namespace nuvnjucregist::regist
