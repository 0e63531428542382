// The sample screen plug-in's numbers, shared with the tests that drive it.
#pragma once

#include "platform/ui/Types.h"

namespace sample {

inline constexpr char kProgramId[] = "T0001";
inline constexpr char16_t kProgramIdWide[] = u"T0001";
inline constexpr char kCaption[] = "テスト画面";
inline constexpr ui::UINT kMenuId = 19000;

// Commands (registered names in the comments).
inline constexpr ui::UINT kCmdRegister = 32771;    // ID_FILE_REGIST
inline constexpr ui::UINT kCmdClear = 32772;       // ID_EDIT_CLEAR
inline constexpr ui::UINT kCmdInputItems = 32790;  // ID_INPUT_ITEM
inline constexpr ui::UINT kCmdOpenSlip = 32791;    // ID_OPEN_SLIP
inline constexpr ui::UINT kCmdPrint = 32801;       // ID_FILE_PRINT
inline constexpr ui::UINT kCmdClose = 57602;       // ID_FILE_CLOSE

// Controls of the form.
inline constexpr int32_t kCodeCaption = 1001;
inline constexpr int32_t kCodeEdit = 1002;
inline constexpr int32_t kNameEdit = 1004;
inline constexpr int32_t kQuantityEdit = 1006;
inline constexpr int32_t kApprovedCheck = 1007;
inline constexpr int32_t kKindCombo = 1008;
inline constexpr int32_t kRegisterButton = 1009;
inline constexpr int32_t kStatusText = 1010;

// Controls of the input items dialog.
inline constexpr int32_t kDialogQuantity = 2001;
inline constexpr int32_t kDialogSkip = 2002;

// Posted by the registration worker to the view: wParam the new slip number.
inline constexpr ui::UINT kMsgRegistered = 1184;

// The slip the open-slip command asks the host to open.
inline constexpr int32_t kOpenedSlipId = 777;

}  // namespace sample
