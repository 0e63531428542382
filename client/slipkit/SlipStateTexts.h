// The status pane's texts of a slip the clerk may not change, padded to the pane as the slip
// screens show them, and the pick of one by a screen's own table of its state numbers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace slipkit {

inline constexpr std::string_view kHeldByAnotherText = "他の処理が使用中です　　";
inline constexpr std::string_view kChangedText = "削除・修正済み　　　　 　  ";
inline constexpr std::string_view kClearedText = "消し込み済み           　   ";
inline constexpr std::string_view kApprovedText = "承認済み               　   ";
inline constexpr std::string_view kAccountApprovedText = "会計承認済み           　   ";
inline constexpr std::string_view kNoRightText = "権限がありません       　   ";
inline constexpr std::string_view kOtherProgramText = "外部より入力された伝票です  ";
inline constexpr std::string_view kCancelledText = "伝票取消済み           　   ";

// texts[state]; none for a state outside the table.
constexpr std::string_view SlipStateText(std::span<const std::string_view> texts, int32_t state) {
  return state >= 0 && static_cast<size_t>(state) < texts.size() ? texts[static_cast<size_t>(state)]
                                                                 : std::string_view();
}

}  // namespace slipkit
