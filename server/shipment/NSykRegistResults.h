// Result codes of the shipment slip server and the texts it raises them with (its type library
// declares no code list; the codes follow the order slip server's numbering, and the names are
// given here). A failing step of a business class stores one of these texts and throws the code;
// the method frame returns the code with the text as COM error information (GUID the class's
// CLSID, source its ProgID) and writes no error log entry. The texts every slip server raises
// alike are the framework's (StepMessages.h), under the names below.
//
//   code        name                          texts
//   0x80040200  NSYKREG_E_MEMORY_ALLOC        kTextMemory
//   0x80040201  NSYKREG_E_CREATE_IF           kTextCreateInterface
//   0x80040202  NSYKREG_E_RSCOUNT             kTextNoRecords
//   0x80040203  NSYKREG_E_HEAD_INFO           kTextSlipChanged, kTextSlipApproved,
//                                             kTextInTransitCancelled, kTextSalesBeforeShipment,
//                                             kTextHeaderInfo, kTextUnreflectedSource;
//                                             the client's: kTextDataKind, kTextTaxMethod,
//                                             kTextBadText
//   0x80040204  NSYKREG_E_DITL_INFO           kTextOverOrderRemainder, kTextOverOrderQuantity,
//                                             kTextRestoreOverRemainder, kTextDetailInfo; the
//                                             client's lines: kTextDataKind, kTextLineKind,
//                                             kTextInstruction, kTextBadText
//   0x80040205  NSYKREG_E_CREATE_SCHEMA       kTextEmptySchema
//   0x80040206  NSYKREG_E_GET_DENNO           kTextNumbering
//   0x80040207  NSYKREG_E_MST_NOT_EXIST       kTextMasterMissing, or a text naming the master
//                                             that has no row at the slip date
//   0x80040208  NSYKREG_E_INVALID_DATE        kTextPastArea, kTextBadDate
//   0x80040209  NSYKREG_E_PRG_LOCK            kTextProgramLock
//   0x8004020B  NSYKREG_E_REPETITION_KEY      kTextKeyTaken
//   0x8004020C  NSYKREG_E_MST_NOT_EXIST_DEL   kTextMasterMissingOnDelete
#pragma once

#include <string_view>

#include "platform/com/HResult.h"
#include "server/framework/StepMessages.h"

namespace nuvnsykregist {

enum NSYKREGHRESULTS : com::HRESULT {
  NSYKREG_E_MEMORY_ALLOC = com::MakeHResult(0x80040200),
  NSYKREG_E_CREATE_IF = com::MakeHResult(0x80040201),
  NSYKREG_E_RSCOUNT = com::MakeHResult(0x80040202),
  NSYKREG_E_HEAD_INFO = com::MakeHResult(0x80040203),
  NSYKREG_E_DITL_INFO = com::MakeHResult(0x80040204),
  NSYKREG_E_CREATE_SCHEMA = com::MakeHResult(0x80040205),
  NSYKREG_E_GET_DENNO = com::MakeHResult(0x80040206),
  NSYKREG_E_MST_NOT_EXIST = com::MakeHResult(0x80040207),
  NSYKREG_E_INVALID_DATE = com::MakeHResult(0x80040208),
  NSYKREG_E_PRG_LOCK = com::MakeHResult(0x80040209),
  NSYKREG_E_REPETITION_KEY = com::MakeHResult(0x8004020B),
  NSYKREG_E_MST_NOT_EXIST_DEL = com::MakeHResult(0x8004020C),
};

inline constexpr std::string_view kTextMemory = framework::kMemoryMessage;
inline constexpr std::string_view kTextCreateInterface = framework::kCreateInterfaceMessage;
inline constexpr std::string_view kTextNoRecords = framework::kNoRecordsMessage;
inline constexpr std::string_view kTextSlipChanged = framework::kSlipChangedMessage;
inline constexpr std::string_view kTextSlipApproved = framework::kSlipApprovedMessage;
inline constexpr std::string_view kTextInTransitCancelled =
    "積送残取消処理がされた伝票の削除、修正はできません。";
inline constexpr std::string_view kTextSalesBeforeShipment = framework::kSalesBeforeShipmentMessage;
inline constexpr std::string_view kTextHeaderInfo = framework::kHeaderInfoMessage;
inline constexpr std::string_view kTextUnreflectedSource = framework::kUnreflectedSourceMessage;
inline constexpr std::string_view kTextOverOrderRemainder = framework::kOverReceivedOrderMessage;
inline constexpr std::string_view kTextOrderCancelled =
    "基となる受注伝票が取消処理されているときは数量の変更、削除はできません。";
inline constexpr std::string_view kTextOverOrderQuantity =
    "未反映販売出荷伝票において受注数以上の出荷数を作成することはできません。";
// A restore of a remainder cancelled in transit onto an open order line with less left on it.
inline constexpr std::string_view kTextRestoreOverRemainder =
    "積送残取消解除する数量が受注残を超えています。";
inline constexpr std::string_view kTextDetailInfo = framework::kDetailInfoMessage;
inline constexpr std::string_view kTextEmptySchema = framework::kCreateSchemaMessage;
inline constexpr std::string_view kTextNumbering = framework::kNumberingMessage;
inline constexpr std::string_view kTextKeyTaken = framework::kKeyTakenMessage;
inline constexpr std::string_view kTextMasterMissing = framework::kMasterMissingMessage;
inline constexpr std::string_view kTextPastArea = framework::kPastDateMessage;
// What the client's slip is refused for that the slip model has no place for.
inline constexpr std::string_view kTextDataKind = framework::kDataKindMessage;
inline constexpr std::string_view kTextBadDate = framework::kInvalidDateMessage;
inline constexpr std::string_view kTextTaxMethod = "消費税の計算方法が不正です。";
inline constexpr std::string_view kTextLineKind = framework::kLineKindMessage;
inline constexpr std::string_view kTextInstruction = "出荷の指示が不正です。";
inline constexpr std::string_view kTextBadText = framework::kUnusableTextMessage;
inline constexpr std::string_view kTextProgramLock = framework::kProgramLockMessage;
inline constexpr std::string_view kTextMasterMissingOnDelete =
    framework::kDeleteMasterMissingMessage;

}  // namespace nuvnsykregist
