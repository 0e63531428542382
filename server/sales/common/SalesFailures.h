// The refusals of the sales slip server's own steps: the messages of its result codes, and the
// one way a step refuses. A step stores its message in the object's error text (with the source
// position when the registry value DebugMessage is on) and throws framework::StepFailure with
// the code; the method frame turns that into the COM error information of its class, without a
// log entry. Failures of outside components travel as COM errors instead (framework/ComFailure.h).
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ErrorText.h"
#include "server/framework/StepMessages.h"

namespace nuvndfregist {

// The texts that go with the result codes (NDfRegistResults.h).
using framework::kCreateInterfaceMessage;
using framework::kCreateSchemaMessage;
using framework::kDetailInfoMessage;
using framework::kHeaderInfoMessage;
using framework::kNoRecordsMessage;
// The slip a step was given no longer holds what the caller read (NDFREG_E_HEAD_INFO).
using framework::kSlipChangedMessage;
// NDFREG_E_MST_NOT_EXIST, NDFREG_E_GET_DENNO and NDFREG_E_PRG_LOCK as every slip server words them.
using framework::kMasterMissingMessage;
using framework::kNumberingMessage;
using framework::kProgramLockMessage;
// The refusals of an approval and of an order's remainder, as every slip server words them.
using framework::kAlreadyApprovedMessage;
using framework::kAlreadyWithdrawnMessage;
using framework::kNoApproveRightMessage;
using framework::kOverPurchaseOrderMessage;
using framework::kOverReceivedOrderMessage;
using framework::kSlipApprovedMessage;
using framework::kSlipStateMessage;
using framework::kUserMissingMessage;
// The other refusals the sales server shares with the other slip servers.
using framework::kAccountKindMessage;
using framework::kDataKindMessage;
using framework::kDeleteMasterMissingMessage;
using framework::kMemoryMessage;
using framework::kNothingToWriteMessage;
using framework::kNumberFromOneMessage;
using framework::kOrderArrivedMessage;
using framework::kOrderShippedMessage;
using framework::kPastDateMessage;
using framework::kSalesBeforeShipmentMessage;
using framework::kUnreflectedSourceMessage;

// The sales server's own refusals that several of its steps raise.
inline constexpr std::string_view kJournalClosedMessage =
    "伝票日付が仕訳締切日以前を指しています。";
inline constexpr std::string_view kSlipClosedMessage = "伝票日付が伝票締切日以前の日付です。";
inline constexpr std::string_view kArrivalBeforeSalesMessage =
    "売上日より前の着荷日の設定はできません。";
inline constexpr std::string_view kOverInTransitMessage =
    "売上伝票において積送残以上の数の登録はできません。";
// A sales line naming another order line than the shipment line it invoices ships from.
inline constexpr std::string_view kOrderLineOfShipmentMessage =
    "明細の受注明細が出荷明細の受注明細と一致しません。";
inline constexpr std::string_view kSourceCancelledMessage =
    "基となる伝票が取消処理されているときは数量の変更、削除はできません。";
// An unreflected sales (purchase) slip beyond its order's quantity.
inline constexpr std::string_view kUnreflectedOverReceivedMessage =
    "未反映売上伝票において受注数以上の売上数を作成することはできません。";
inline constexpr std::string_view kUnreflectedOverPurchaseMessage =
    "未反映仕入伝票において発注数以上の仕入数を作成することはできません。";
// A line of an approved order changed or deleted from the sales (purchase) slip.
inline constexpr std::string_view kApprovedReceivedLinesMessage =
    "承認済み受注伝票において売上伝票から明細の更新・削除はできません。";
inline constexpr std::string_view kApprovedPurchaseLinesMessage =
    "承認済み発注伝票において仕入伝票から明細の更新・削除はできません。";

// The one way a step refuses and the file a message names (framework/ErrorText.h).
using framework::RaiseStep;
using framework::SourceFileName;

}  // namespace nuvndfregist
