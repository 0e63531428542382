/*
 * Gives each database failure the HRESULT and the text its com::ComError carries. The constructor
 * passes the kind through CodeOf and TextOf to build the base, and keeps the message it was handed
 * apart as the detail, so replacing the text for the clerk loses nothing for the logs. The two
 * switches are separate, so a new kind has to be considered in both.
 */
#include "platform/database/DatabaseError.h"

#include "platform/com/Currency.h"

namespace database {
namespace {

constexpr char kBusyMessage[] =
    "データベースが他の処理で使用中です。しばらく待ってから処理を実行してください。";
constexpr char kConflictMessage[] =
    "他の処理が同時にデータを更新したため、処理を完了できませんでした。もう一度実行してください。";
constexpr char kDisconnectedMessage[] =
    "データベースに接続できません。しばらく待ってから処理を実行してください。";
constexpr char kDuplicateMessage[] = "同じキーのデータが既に登録されています。";
constexpr char kDiskFullMessage[] = "ディスクに十分な空き領域がありません。";
constexpr char kOlderSiteMessage[] =
    "サイトのデータベースがこのプログラムの版より古いため、処理できません。"
    "nuvo-host setup でサイトを設定し直してください。";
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
    case DatabaseErrorKind::Duplicate:
      return DB_E_DUPLICATE;
    case DatabaseErrorKind::DiskFull:
      return DB_E_DISKFULL;
    case DatabaseErrorKind::OutOfRange:
      return com::DISP_E_OVERFLOW;
    default:
      // InDoubt and OlderSite also end here: they share E_FAIL with the plain failures and differ
      // from them only by the text TextOf gives them.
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
    case DatabaseErrorKind::Duplicate:
      return kDuplicateMessage;
    case DatabaseErrorKind::DiskFull:
      return kDiskFullMessage;
    case DatabaseErrorKind::InDoubt:
      return kInDoubtMessage;
    case DatabaseErrorKind::OutOfRange:
      return std::string(com::Currency::kOverflowText);
    case DatabaseErrorKind::OlderSite:
      return kOlderSiteMessage;
    default:
      // Reached by NotADatabase, CannotOpen, Constraint, Schema, Misuse and Other, for which text
      // and detail are then the same string.
      return message;
  }
}

}  // namespace

DatabaseError::DatabaseError(DatabaseErrorKind kind, const std::string& message)
    : com::ComError(CodeOf(kind), TextOf(kind, message)), kind_(kind), detail_(message) {}

}  // namespace database
