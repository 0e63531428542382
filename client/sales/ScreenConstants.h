// The sales slip screen's program id, caption and slip kind, the messages its document, view
// and registration worker post each other, and the form's controls and input items its parts
// name: what the screen's parts name without the document.
#pragma once

#include <cstdint>

#include "platform/ui/Types.h"

namespace j6360 {

inline constexpr char kProgramId[] = "J6360";
inline constexpr char16_t kProgramIdWide[] = u"J6360";
inline constexpr char kCaption[] = "売上伝票";
inline constexpr int16_t kSalesDataKind = 50;
// The vendor type the screen gives the registration server with its program id.
inline constexpr int16_t kVendorType = 999;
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
// Posted to the form when a date control, the tax-rate box or the bottom editor takes the focus:
// the item left is checked again.
inline constexpr ui::UINT kMsgRecheckItem = 1174;
inline constexpr ui::UINT kMsgReturnToCell = 1175;

// The form's controls: the header's floating number and code editors, the customer's code, the
// dates, the arrival check box, the department's name, the tax editor and the tax-rate box below
// the grid.
inline constexpr int32_t kCustomerField = 19099;
inline constexpr int32_t kNumberEditor = 19085, kCodeEditor = 19097;
inline constexpr int32_t kSalesDate = 19007, kBillingDate = 19009, kArrivalDate = 19013;
inline constexpr int32_t kArrivalCheck = 19105;
inline constexpr int32_t kDepartmentName = 19033;
inline constexpr int32_t kTaxEditor = 19080, kTaxBox = 19108;
// The reference buttons of the header's code fields, in the order the form lock turns them.
inline constexpr int32_t kHeaderReferenceButtons[] = {19014, 19052, 19028, 19032,
                                                      19036, 19035, 19039};
// The input items the tax editor and the tax-rate box stand for while they hold the input.
inline constexpr int32_t kItemTaxEditor = 23, kItemTaxBox = 24;

}  // namespace j6360
