// The messages the check pass writes beside a refused value of a line, one text each for every
// slip type.
#pragma once

#include <string_view>

namespace transfer {

inline constexpr std::string_view kInvalidValue = "有効ではない値が使用されています";
inline constexpr std::string_view kMissingValue = "値が使用されていません";
inline constexpr std::string_view kBadDateValue = "不正な日付が使用されています";
inline constexpr std::string_view kBadDigitsValue = "整数部または小数部の桁数が不正です";
inline constexpr std::string_view kTooManyLines = "明細数が200超えています";

}  // namespace transfer
