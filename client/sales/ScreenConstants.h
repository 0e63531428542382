// The sales slip screen's program id, caption and slip kind, and the messages its document, view
// and registration worker post each other: what the screen's parts name without the document.
#pragma once

#include <cstdint>

#include "platform/ui/Types.h"

namespace j6360 {

inline constexpr char kProgramId[] = "J6360";
inline constexpr char16_t kProgramIdWide[] = u"J6360";
inline constexpr char kCaption[] = "売上伝票";
inline constexpr int16_t kSalesDataKind = 50;
// wParam the slip number; lParam 0 after an insert, 1 after a stored slip was updated.
inline constexpr ui::UINT kMsgRegisteredNumber = 1184;
inline constexpr ui::UINT kMsgRegistEvent = 1179;
// A report of the registration worker waits for the view: boxes are shown on the UI thread.
inline constexpr ui::UINT kMsgRegistReport = 1190;
// The worker asks the view to print the slip it registered: wParam the slip id, lParam the
// customer's delivery-note form of the slip.
inline constexpr ui::UINT kMsgPrintRegistered = 1191;
// The view makes current the detail cell its cell moves chose, after the grid's refused move.
inline constexpr ui::UINT kMsgMoveToCell = 1197;

}  // namespace j6360
