// The texts of the refusals every slip server raises alike, each module with its own code: a
// component that cannot be created, an empty layout that cannot be made, a slip number that
// cannot be taken, a master the slip names without a row at its date, a program lock held by a
// master deletion, a recordset without rows; what is wrong with the client's slip; a stored slip
// gone, changed or approved; an approval refused for the slip's state, its approver or the
// caller's rights; more than an approved order's remainder, an order already shipped or received.
#pragma once

#include <string_view>

namespace framework {

inline constexpr std::string_view kCreateInterfaceMessage =
    "インターフェースの取得に失敗しました。";
inline constexpr std::string_view kCreateSchemaMessage = "空スキーマの作成に失敗しました。";
inline constexpr std::string_view kNumberingMessage = "伝票番号自動付番に失敗しました。";
// A typed slip number another stored slip already carries.
inline constexpr std::string_view kKeyTakenMessage = "このキーを持つ伝票は登録済です。";
inline constexpr std::string_view kMasterMissingMessage = "存在しないマスターが入力されました。";
inline constexpr std::string_view kProgramLockMessage =
    "マスター削除処理中のため登録できません。しばらく待ってから処理を実行してください。";
inline constexpr std::string_view kNoRecordsMessage = "レコードセットにレコードがありません。";
inline constexpr std::string_view kMemoryMessage = "メモリの確保に失敗しました。";
inline constexpr std::string_view kHeaderInfoMessage = "ヘッダー情報の取得に失敗しました。";
inline constexpr std::string_view kDetailInfoMessage = "明細情報の取得に失敗しました。";

// The client's slip and its arguments.
inline constexpr std::string_view kDataKindMessage = "データ区分が不正です。";
inline constexpr std::string_view kLineKindMessage = "明細の区分が不正です。";
inline constexpr std::string_view kAccountKindMessage = "科目区分が不正です。";
inline constexpr std::string_view kUpdateTimeMessage = "更新日付情報が不正です。";
inline constexpr std::string_view kNothingToWriteMessage = "登録する明細がありません。";
inline constexpr std::string_view kUnreflectedSourceMessage =
    "未反映登録の伝票からは入力できません。";
inline constexpr std::string_view kPastDateMessage = "伝票日付が過去領域を指しています。";
inline constexpr std::string_view kUnusableTextMessage = "使用できない文字が含まれています。";
inline constexpr std::string_view kInvalidDateMessage = "不正な日付が使用されています";
inline constexpr std::string_view kSalesBeforeShipmentMessage =
    "売上日が出荷日よりも前に指定されています。";
// The range of a slip number a client gives, by module.
inline constexpr std::string_view kNumberFromZeroMessage =
    "伝票番号は0から99999999までの範囲で指定してください。";
inline constexpr std::string_view kNumberFromOneMessage =
    "伝票番号は1から99999999までの範囲で指定してください。";
inline constexpr std::string_view kDeleteMasterMissingMessage =
    "存在しないマスターが含まれる伝票を削除しようとしました。";
// A client's copy of the slip older than the stored one, to approve (or withdraw) or to update.
inline constexpr std::string_view kStaleForApprovalMessage =
    "伝票の状態が最新ではないので承認(承認解除)できません。\n"
    "最新の伝票を取得しなおしてください。";
inline constexpr std::string_view kStaleForUpdateMessage =
    "伝票の状態が最新ではないので修正できません。\n"
    "最新の伝票を取得しなおしてください。";
// The slip a step was given no longer holds what the caller read.
inline constexpr std::string_view kSlipChangedMessage = "対象の伝票は既に修正・削除されています。";

inline constexpr std::string_view kSlipDeletedMessage = "対象の伝票は既に削除されています。";
inline constexpr std::string_view kSlipApprovedMessage =
    "承認済みの伝票のため削除、修正はできません。";

inline constexpr std::string_view kSlipStateMessage = "伝票の状態が不正です。";
inline constexpr std::string_view kAlreadyApprovedMessage = "伝票は既に承認されています。";
inline constexpr std::string_view kAlreadyWithdrawnMessage = "伝票は既に承認解除されています。";
inline constexpr std::string_view kUserMissingMessage = "ユーザーの取得に失敗しました。";
inline constexpr std::string_view kNoApproveRightMessage =
    "伝票を承認(承認解除)する権限がありません。";

// A slip's lines beyond the remainder of the approved order received, or of the purchase order.
inline constexpr std::string_view kOverReceivedOrderMessage =
    "承認済み受注伝票において受注残以上の数の登録はできません。";
inline constexpr std::string_view kOverPurchaseOrderMessage =
    "承認済み発注伝票において発注残以上の数の登録はできません。";
// An order whose shipping (receiving) has ended.
inline constexpr std::string_view kOrderShippedMessage =
    "出荷処理が終了した受注伝票に対しては出荷できません。";
inline constexpr std::string_view kOrderArrivedMessage =
    "入荷処理が終了した発注伝票に対しては入荷できません。";

}  // namespace framework
