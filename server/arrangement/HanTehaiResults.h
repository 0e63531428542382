// Result codes of the arrangement slip server and the texts it raises them with (no type library
// declares them: they are the module's own). A failing step of a business class stores one of
// these texts and throws the code; the method frame returns the code with the text as COM error
// information (GUID the class's CLSID, source its ProgID) and writes no error log entry. The two
// approval codes come back in the approval's business result instead. The texts every slip
// server raises alike are the framework's (StepMessages.h), under the names below.
//
//   code        name                       texts
//   0x80040301  HANTEHAI_E_CREATE_IF       kTextCreateInterface
//   0x80040302  HANTEHAI_E_RSCOUNT         kTextRecordCount, kTextArrangementMissing
//   0x80040303  HANTEHAI_E_HEAD_INFO       kTextSlipNotRead, kTextAlreadyApproved,
//                                          kTextQuantityZero, kTextNumberChanged,
//                                          kTextQuantityChanged, kTextEmployeeChanged,
//                                          kTextDepartmentChanged, kTextOrderDate,
//                                          kTextUnusableText, kTextInvalidDate
//   0x80040304  HANTEHAI_E_DITL_INFO       kTextMasterMissing, kTextOrderDeleteFailed,
//                                          kTextStockOnlyWithSupplier, kTextOrderOverRequired,
//                                          kTextAllRequiredZero, kTextNoSupplier,
//                                          kTextNoOrderNumber, kTextSignsDiffer,
//                                          kTextNegativeOverRequired, kTextOrderApproved,
//                                          kTextBelowReceived, kTextOrderWriteFailed,
//                                          kTextUnusableText, kTextNumberRange
//   0x80040305  HANTEHAI_E_CREATE_SCHEMA   kTextEmptySchema
//   0x80040306  HANTEHAI_E_GET_DENNO       kTextCreateInterface (the product store of a purchase
//                                          order), kTextNumbering (no numbering row),
//                                          kTextNumberRange (a number outside the series)
//   0x80040307  HANTEHAI_E_MST_NOT_EXIST   kTextMasterMissing
//   0x80040309  HANTEHAI_E_PRG_LOCK        kTextProgramLock
//   0x8004030A  HANTEHAI_E_DKBN            kTextSlipKind
//   0x8004030D  HANTEHAI_E_APPROVE         kTextNoOrdersToApprove, kTextSlipDeleted,
//                                          kTextUpdateTimeInvalid, kTextSlipNotCurrent,
//                                          kTextAlreadyApproved, kTextAlreadyWithdrawn,
//                                          kTextUserMissing
//   0x8004030E  HANTEHAI_E_APPROVE_RIGHT   kTextNoApprovalRight
#pragma once

#include <string_view>

#include "platform/com/HResult.h"
#include "server/framework/StepMessages.h"

namespace nuvhantehai {

enum HANTEHAIHRESULTS : com::HRESULT {
  HANTEHAI_E_CREATE_IF = com::MakeHResult(0x80040301),
  HANTEHAI_E_RSCOUNT = com::MakeHResult(0x80040302),
  HANTEHAI_E_HEAD_INFO = com::MakeHResult(0x80040303),
  HANTEHAI_E_DITL_INFO = com::MakeHResult(0x80040304),
  HANTEHAI_E_CREATE_SCHEMA = com::MakeHResult(0x80040305),
  HANTEHAI_E_GET_DENNO = com::MakeHResult(0x80040306),
  HANTEHAI_E_MST_NOT_EXIST = com::MakeHResult(0x80040307),
  HANTEHAI_E_PRG_LOCK = com::MakeHResult(0x80040309),
  HANTEHAI_E_DKBN = com::MakeHResult(0x8004030A),
  HANTEHAI_E_APPROVE = com::MakeHResult(0x8004030D),
  HANTEHAI_E_APPROVE_RIGHT = com::MakeHResult(0x8004030E),
};

inline constexpr std::string_view kTextCreateInterface = framework::kCreateInterfaceMessage;
inline constexpr std::string_view kTextRecordCount = "レコードセットの件数が不正です。";
inline constexpr std::string_view kTextArrangementMissing = "一括手配情報の取得に失敗しました。";
inline constexpr std::string_view kTextSlipNotRead = "一括手配伝票の取得に失敗しました。";
inline constexpr std::string_view kTextAlreadyApproved = framework::kAlreadyApprovedMessage;
inline constexpr std::string_view kTextQuantityZero = "製作数0はエラーです。";
inline constexpr std::string_view kTextNumberChanged = "更新時に手配番号の変更はできません。";
inline constexpr std::string_view kTextQuantityChanged = "更新時に製作数の変更はできません。";
inline constexpr std::string_view kTextEmployeeChanged = "更新時に担当者の変更はできません。";
inline constexpr std::string_view kTextDepartmentChanged = "更新時に部門の変更はできません。";
inline constexpr std::string_view kTextOrderDate = "不正な注文日です。";
inline constexpr std::string_view kTextInvalidDate = framework::kInvalidDateMessage;
inline constexpr std::string_view kTextUnusableText = framework::kUnusableTextMessage;
inline constexpr std::string_view kTextMasterMissing = framework::kMasterMissingMessage;
inline constexpr std::string_view kTextOrderDeleteFailed = "資材注文伝票の削除に失敗しました。";
inline constexpr std::string_view kTextStockOnlyWithSupplier =
    "全数在庫引当の時は発注先、注文番号の入力はできません。";
inline constexpr std::string_view kTextOrderOverRequired = "必要数≧発注数でなければなりません。";
inline constexpr std::string_view kTextAllRequiredZero =
    "全明細の必要数が0の伝票は登録できません。";
inline constexpr std::string_view kTextNoSupplier = "発注先が入力されていません。";
inline constexpr std::string_view kTextNoOrderNumber = "注文番号が入力されていません。";
inline constexpr std::string_view kTextSignsDiffer = "必要数と発注数の符号が違います。";
inline constexpr std::string_view kTextNegativeOverRequired =
    "マイナス入力時は必要数≦発注数でなければなりません。";
inline constexpr std::string_view kTextOrderApproved =
    "一括発注伝票で承認されているものがあるので更新できません。";
inline constexpr std::string_view kTextBelowReceived = "数量を入荷累計よりも少なくできません。";
inline constexpr std::string_view kTextOrderWriteFailed = "注文伝票の登録・更新に失敗しました。";
inline constexpr std::string_view kTextEmptySchema = framework::kCreateSchemaMessage;
inline constexpr std::string_view kTextNumbering = framework::kNumberingMessage;
inline constexpr std::string_view kTextNumberRange = framework::kNumberFromZeroMessage;
inline constexpr std::string_view kTextProgramLock = framework::kProgramLockMessage;
inline constexpr std::string_view kTextSlipKind = "伝票識別区分が不正です。";
inline constexpr std::string_view kTextNoOrdersToApprove =
    "資材発注伝票が存在しないので承認(承認解除)できません。";
inline constexpr std::string_view kTextSlipDeleted = framework::kSlipDeletedMessage;
inline constexpr std::string_view kTextUpdateTimeInvalid = framework::kUpdateTimeMessage;
inline constexpr std::string_view kTextSlipNotCurrent = framework::kStaleForApprovalMessage;
inline constexpr std::string_view kTextAlreadyWithdrawn = framework::kAlreadyWithdrawnMessage;
inline constexpr std::string_view kTextUserMissing = framework::kUserMissingMessage;
inline constexpr std::string_view kTextNoApprovalRight = framework::kNoApproveRightMessage;
// Appended to a purchase order's refusal of its approval.
inline constexpr std::string_view kTextOrderSuffix = "(資材注文伝票)";

}  // namespace nuvhantehai
