// The item checks of the check pass that the sales-side and purchase-side slip records share for
// a goods line: the master kind, the warehouse, the line class, cases, quantity and amounts, and
// the expansion items' digits. Each slip type names its own item numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Currency.h"

namespace transfer {

// The item numbers of a record's goods line; 0 where the record has no such item.
struct GoodsLineItems {
  int32_t masterKind = 0;
  int32_t warehouse = 0;
  int32_t lineClass = 0;
  int32_t pack = 0;
  int32_t boxes = 0;
  int32_t quantity = 0;
  int32_t unitPrice = 0;
  int32_t amount = 0;
  int32_t costPrice = 0;
  int32_t costAmount = 0;
};

// The messages the check pass writes beside a refused value, one text each for every slip type.
inline constexpr std::string_view kInvalidValue = "有効ではない値が使用されています";
inline constexpr std::string_view kMissingValue = "値が使用されていません";
inline constexpr std::string_view kBadDateValue = "不正な日付が使用されています";
inline constexpr std::string_view kBadDigitsValue = "整数部または小数部の桁数が不正です";
inline constexpr std::string_view kTooManyLines = "明細数が200超えています";

// The message into `error`; false, the value refused.
inline bool RefuseValue(std::string& error, std::string_view message) {
  error = message;
  return false;
}

// The check of `item` of the line `values` (item n is values[n - 1]): nullopt when the item is
// none of `items`, "" when the value passes, else the message.
std::optional<std::string_view> CheckGoodsItem(int32_t item, const std::string& value,
                                               const std::vector<std::string>& values,
                                               const GoodsLineItems& items);

// An expansion item (product, sales or purchase items 1 to 3) of `digits` decimals: at most ten
// whole digits and four decimals, and within the range of its decimals.
bool ExpansionItemFits(const std::string& value, int16_t digits);

// 1, -1 or 0 by the sign of the value (0 has none).
int Sign(com::Currency value);

// A slip class ("伝区") the sales slip server stores: 0 to 6, 8 and 9.
bool IsSlipClass(int16_t value);

}  // namespace transfer
