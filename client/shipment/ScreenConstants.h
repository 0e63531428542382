// The shipment slip screen's caption and the messages its document posts to its view: what the
// screen's parts name without the document.
#pragma once

#include "platform/ui/Types.h"

namespace j9460 {

// Posted to the view: a queued slip was taken off the queue (wParam 0, or its id), and the
// number a registered slip was given.
inline constexpr ui::UINT kMsgQueueNotice = 2025;
inline constexpr ui::UINT kMsgNumberNotice = 2026;
// Posted to the view: a stored slip's change was registered (wParam its number).
inline constexpr ui::UINT kMsgUpdateNotice = 2027;

inline constexpr char kCaption[] = "販売出荷伝票";

// The places of the tax-rate table the screen keeps (TaxRates), and the arithmetic keeps a tax
// for each.
inline constexpr int kTaxRatePlaces = 20;

}  // namespace j9460
