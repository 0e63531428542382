#include "platform/database/DatabaseError.h"

namespace database {
namespace {

constexpr char kBusyMessage[] =
    "データベースが他の処理で使用中です。しばらく待ってから処理を実行してください。";
constexpr char kConflictMessage[] =
    "他の処理が同時にデータを更新したため、処理を完了できませんでした。もう一度実行してください。";
constexpr char kDisconnectedMessage[] =
    "データベースに接続できません。しばらく待ってから処理を実行してください。";
constexpr char kDiskFullMessage[] = "ディスクに十分な空き領域がありません。";
// Near the slip screens' own text for a slip total beyond the range ("伝票の合計が計算できる範囲を
// 超えています。"): what would leave it here is a total kept over many slips.
constexpr char kOutOfRangeMessage[] =
    "集計値（月次集計・在庫・残高）が計算できる範囲を超えています。";
constexpr char kInDoubtMessage[] =
    "データベースとの接続が切れたため、処理が完了したかどうかを確認できませんでした。"
    "データを確認してから、必要であればもう一度実行してください。";

com::HRESULT CodeOf(DatabaseErrorKind kind) {
  switch (kind) {
    case DatabaseErrorKind::Busy:
      return DB_E_BUSY;
    case DatabaseErrorKind::Conflict:
      return DB_E_CONFLICT;
    case DatabaseErrorKind::Disconnected:
      return DB_E_DISCONNECTED;
    case DatabaseErrorKind::DiskFull:
      return DB_E_DISKFULL;
    case DatabaseErrorKind::OutOfRange:
      return com::DISP_E_OVERFLOW;
    default:
      return com::E_FAIL;
  }
}

std::string TextOf(DatabaseErrorKind kind, const std::string& message) {
  switch (kind) {
    case DatabaseErrorKind::Busy:
      return kBusyMessage;
    case DatabaseErrorKind::Conflict:
      return kConflictMessage;
    case DatabaseErrorKind::Disconnected:
      return kDisconnectedMessage;
    case DatabaseErrorKind::DiskFull:
      return kDiskFullMessage;
    case DatabaseErrorKind::InDoubt:
      return kInDoubtMessage;
    case DatabaseErrorKind::OutOfRange:
      return kOutOfRangeMessage;
    default:
      return message;
  }
}

}  // namespace

DatabaseError::DatabaseError(DatabaseErrorKind kind, const std::string& message)
    : com::ComError(CodeOf(kind), TextOf(kind, message)), kind_(kind), detail_(message) {}

}  // namespace database
