// The order slip screen's messages to its view, the message numbers of its slip roads and the
// edit states of the slip on screen: what the screen's parts name without the document.
#pragma once

#include <cstdint>

#include "platform/ui/Types.h"

namespace j5240 {

inline constexpr ui::UINT kMsgSlipNumber = 1184;
inline constexpr ui::UINT kMsgRegistrationDone = 1180;
// Posted to the form when a date control, the tax-rate box or the tax box takes the focus.
inline constexpr ui::UINT kMsgRecheckItem = 1174;

// The order class (NJuchKamoku) of a bulk order and the line kind (NJucdMkbn) of a discount line.
inline constexpr int16_t kBulkOrder = 3;
inline constexpr int16_t kDiscountLine = 3;

// Message numbers of the slip roads.
inline constexpr int32_t kMsgNothingToRegister = 1816;
inline constexpr int32_t kMsgNothingChanged = 356;
inline constexpr int32_t kMsgLockNotReleased = 353;
inline constexpr int32_t kMsgNoNeighbour = 1788;
inline constexpr int32_t kMsgSlipNotLoaded = 881;
inline constexpr int32_t kMsgSlipNotRead = 475;

// Edit states of the slip on screen.
enum EditStateCode : int16_t {
  kEditNew = 0,
  kEditStored = 1,
  kEditHeldElsewhere = 2,
  kEditNotFound = 3,
  kEditApproved = 5,
  kEditNoChangeRight = 6,
  kEditNoUseRight = 7,
  kEditFromOutside = 8,
  kEditCancelled = 9,
};

}  // namespace j5240
