// The checks of one value of an import line: its width, its digits, the range of its value type,
// and the number checks the slip types make against a product's or a field's digits.
//
// Numbers are read in the fixed form of HanyoText.h. Integer parts are the value with its
// fraction dropped (toward zero).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/transfer/HanyoItem.h"

namespace transfer {

enum DigitsResult : int32_t { kDigitsValid = 0, kDigitsNotANumber = 1, kDigitsFraction = 2 };

// Dates of value types 2 and 3 lie in [first, last] (yyyymmdd); value type 2 ignores `last`.
struct DateBounds {
  int32_t first = 0;
  int32_t last = 0;
};

// The value's width in single-byte units is at most `length`.
bool CheckLength(std::string_view value, int32_t length);

// 0 valid (or empty), 1 not a number, 2 a fraction where none is allowed.
int32_t CheckDigits(std::string_view value, bool decimalsAllowed, bool minusAllowed);

// The range of the item's value type; an empty value passes. `message` gets the error text.
bool CheckValueType(std::string_view value, const ImportItem& item, const DateBounds& dates,
                    std::string& message);

// Digit counts of a number text: at most `integerDigits` before the point and `fractionDigits`
// after it; a leading "-" counts as a digit unless allowed.
bool CheckNumberDigits(std::string_view text, int32_t integerDigits, int32_t fractionDigits,
                       bool minusAllowed);

// The text is a number of at most `decimals` (0 to 4) decimal places within ten digits in all
// (limit 9,999,999,999 for 0 places down to 999,999.9999 for 4); any other `decimals` fails.
bool CheckCurrencyRange(std::string_view text, int32_t decimals);

// A quantity for a product of 0 to 3 quantity decimals (any other count passes).
bool QuantityInRange(std::string_view text, int32_t decimals);
// A unit price for a product of 0 to 2 unit-price decimals (any other count passes).
bool UnitPriceInRange(std::string_view text, int32_t decimals);
// An amount: the integer part within ±9,999,999,999.
bool AmountInRange(std::string_view text);

}  // namespace transfer
