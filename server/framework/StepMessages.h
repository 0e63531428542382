// The texts of the refusals every slip server raises alike, each module with its own code: a
// component that cannot be created, an empty layout that cannot be made, a slip number that
// cannot be taken, a master the slip names without a row at its date, and a program lock held
// by a master deletion.
#pragma once

#include <string_view>

namespace framework {

inline constexpr std::string_view kCreateInterfaceMessage =
    "インターフェースの取得に失敗しました。";
inline constexpr std::string_view kCreateSchemaMessage = "空スキーマの作成に失敗しました。";
inline constexpr std::string_view kNumberingMessage = "伝票番号自動付番に失敗しました。";
inline constexpr std::string_view kMasterMissingMessage = "存在しないマスターが入力されました。";
inline constexpr std::string_view kProgramLockMessage =
    "マスター削除処理中のため登録できません。しばらく待ってから処理を実行してください。";

}  // namespace framework
