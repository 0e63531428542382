/*
 * Judges the text of one import value and reports the result, changing nothing but an error
 * message. The range checks rest on ReadNumber, which splits a text into a truncated integer part
 * and a count of significant decimals; these are then compared with limits fixed here. CheckDigits
 * looks at the single characters first, and CheckNumberDigits works on raw character counts alone.
 * The functions share no state and can be called in any order.
 */
#include "client/transfer/LineChecks.h"

#include <span>

#include "client/transfer/GoodsLineChecks.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/ImportFormat.h"
#include "platform/tools/Dates.h"

namespace transfer {

namespace {

constexpr int32_t kMaxSlipNumber = 99'999'999;
constexpr std::string_view kBadSlipNumber = "有効範囲外の伝票番号が使用されています";
constexpr std::string_view kBadQuantity = "有効範囲外の数量が使用されています";
constexpr std::string_view kBadAmount = "有効範囲外の金額が使用されています";

// A number text read exactly: its integer part (toward zero) and its decimal places (trailing
// zeros not counted). False for a text that is not a fixed-form number or is too large.
struct Number {
  // Carries the sign, so a value between -1 and 0 such as "-0.5" reads as plain 0.
  int64_t whole = 0;
  int32_t places = 0;
};

// Example: "-0012.500" is stripped of its sign, its trailing fraction zeros and its leading zeros,
// giving whole -12 and places 1.
bool ReadNumber(std::string_view text, Number& out) {
  if (!IsFixedFormNumber(text))
    return false;
  const bool negative = text.front() == '-';
  const std::string_view body = negative ? text.substr(1) : text;
  const size_t point = body.find('.');
  std::string_view whole = body.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : body.substr(point + 1);
  while (!fraction.empty() && fraction.back() == '0')
    fraction.remove_suffix(1);
  while (whole.size() > 1 && whole.front() == '0')
    whole.remove_prefix(1);
  // Fifteen digits stay far below the int64_t maximum, so the loop below cannot overflow. Leading
  // zeros are already gone and do not count.
  if (whole.size() > 15)
    return false;
  int64_t value = 0;
  for (const char c : whole)
    value = value * 10 + (c - '0');
  out.whole = negative ? -value : value;
  out.places = static_cast<int32_t>(fraction.size());
  return true;
}

// The limits apply to the truncated integer part: with a high of 9,999,999 and three places,
// "9999999.999" still passes.
bool WithinWhole(std::string_view text, int32_t maxPlaces, int64_t low, int64_t high) {
  Number n;
  return ReadNumber(text, n) && n.places <= maxPlaces && n.whole >= low && n.whole <= high;
}

// Within the whole limit of the text's decimals; `beyondTable` for decimals the limits lack.
bool WithinDecimalLimit(std::string_view text, int32_t decimals, std::span<const int64_t> limits,
                        bool beyondTable) {
  // A count outside the table decides at once, without the text being read as a number.
  if (decimals < 0 || static_cast<size_t>(decimals) >= limits.size())
    return beyondTable;
  const int64_t limit = limits[static_cast<size_t>(decimals)];
  return WithinWhole(text, decimals, -limit, limit);
}

bool Integer(std::string_view text, int64_t low, int64_t high) {
  return WithinWhole(text, 0, low, high);
}

bool CheckDate(std::string_view value, const ImportItem& item, const DateBounds& dates,
               bool checkLast) {
  Number n;
  if (!ReadNumber(value, n) || n.places != 0)
    return false;
  // 0 passes unless the item is required; this must come before the calendar test and the lower
  // bound are applied.
  if (n.whole == 0 && item.rule != kRuleRequired)
    return true;
  // The INT32_MAX test keeps the cast to int32_t from changing the value.
  if (n.whole < 0 || n.whole > INT32_MAX || !nuvtools::IsValidDate(static_cast<int32_t>(n.whole)))
    return false;
  return n.whole >= dates.first && (!checkLast || n.whole <= dates.last);
}

}  // namespace

bool CheckLength(std::string_view value, int32_t length) {
  return TextWidth(value) <= length;
}

int32_t CheckDigits(std::string_view value, bool decimalsAllowed, bool minusAllowed) {
  if (value.empty())
    return kDigitsValid;
  size_t points = 0;
  size_t digits = 0;
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else if (!(c == '-' && minusAllowed && i == 0)) {
      return kDigitsNotANumber;
    }
  }
  // A text without digits ("-", ".") is no number, though it reads as 0.
  if (points > 1 || digits == 0)
    return kDigitsNotANumber;
  if (points == 0)
    return kDigitsValid;
  // With decimals allowed, a text that starts or ends with the point, such as ".5" or "5.", is
  // refused.
  if (decimalsAllowed)
    return value.front() == '.' || value.back() == '.' ? kDigitsNotANumber : kDigitsValid;
  // Zeros after the point are no fraction: "12.00" is valid, while "12.50" keeps one significant
  // place and gives kDigitsFraction.
  Number n;
  return ReadNumber(value, n) && n.places == 0 ? kDigitsValid : kDigitsFraction;
}

// The message is written only on failure, and a value type without a case here passes.
bool CheckValueType(std::string_view value, const ImportItem& item, const DateBounds& dates,
                    std::string& message) {
  if (value.empty())
    return true;
  bool ok = true;
  std::string_view failure;
  switch (item.valueType) {
    case 1:
      // An item that is not required may also hold 0; a required one must lie between 1 and
      // 99,999,999.
      ok =
          (item.rule != kRuleRequired && Integer(value, 0, 0)) || Integer(value, 1, kMaxSlipNumber);
      failure = kBadSlipNumber;
      break;
    case 2:
    case 3:
      ok = CheckDate(value, item, dates, item.valueType == 3);
      failure = kBadDateValue;
      break;
    case 4:
      ok = Integer(value, 0, 9'999);
      failure = kInvalidValue;
      break;
    case 5:
      ok = Integer(value, -9'999, 9'999);
      failure = kInvalidValue;
      break;
    case 6:
      ok = WithinWhole(value, 3, -9'999'999, 9'999'999);
      failure = kBadQuantity;
      break;
    case 7:
      ok = WithinWhole(value, 2, -999'999'999, 999'999'999);
      failure = kBadAmount;
      break;
    case 8:
      ok = WithinWhole(value, 4, -9'999'999'999, 9'999'999'999);
      failure = kBadAmount;
      break;
    case 9:
      ok = WithinWhole(value, 4, -999'999'999'999, 9'999'999'999'999);
      failure = kBadAmount;
      break;
    default:
      break;
  }
  if (!ok)
    message = failure;
  return ok;
}

// Counts characters, not value: "007" takes three integer digits and "12.50" two fraction digits,
// though ReadNumber would drop those zeros. Whether the characters are digits is not tested here.
bool CheckNumberDigits(std::string_view text, int32_t integerDigits, int32_t fractionDigits,
                       bool minusAllowed) {
  if (minusAllowed && !text.empty() && text.front() == '-')
    text.remove_prefix(1);
  const size_t point = text.find('.');
  if (point == std::string_view::npos)
    return static_cast<int32_t>(text.size()) <= integerDigits;
  return static_cast<int32_t>(point) <= integerDigits &&
         static_cast<int32_t>(text.size() - point - 1) <= fractionDigits;
}

bool CheckCurrencyRange(std::string_view text, int32_t decimals) {
  // Whole part at most the limit: the fraction's digits never reach the next whole number.
  static constexpr int64_t kWholeLimits[] = {9'999'999'999, 999'999'999, 99'999'999, 9'999'999,
                                             999'999};
  // Each decimal place takes one digit from the integer part: for 2 places "99999999.99" passes
  // and "100000000" fails.
  return WithinDecimalLimit(text, decimals, kWholeLimits, false);
}

// Seven digits in all: for 3 decimals "9999.999" passes and "10000" fails.
bool QuantityInRange(std::string_view text, int32_t decimals) {
  static constexpr int64_t kLimits[] = {9'999'999, 999'999, 99'999, 9'999};
  return WithinDecimalLimit(text, decimals, kLimits, true);
}

// For 2 decimals "999999.99" passes and "1000000" fails.
bool UnitPriceInRange(std::string_view text, int32_t decimals) {
  static constexpr int64_t kLimits[] = {999'999'999, 9'999'999, 999'999};
  return WithinDecimalLimit(text, decimals, kLimits, true);
}

// Decimal places are not limited here, so "9999999999.99" passes.
bool AmountInRange(std::string_view text) {
  Number n;
  return ReadNumber(text, n) && n.whole >= -9'999'999'999 && n.whole <= 9'999'999'999;
}

}  // namespace transfer
