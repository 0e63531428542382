/*
 * Splits decimal text into a sign, digits and a power of ten, then turns that into a scaled
 * integer or a double. ParseDecimal drops zeros at both ends of the digits, so the converters can
 * read empty digits as zero and judge size from digit count plus exponent. The rounding helpers at
 * the end work on plain numbers and share no state with the parser.
 */
#include "platform/com/DecimalText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace com::detail {
namespace {

constexpr int64_t kExponentLimit = 2'000'000'000;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

std::optional<DecimalText> ParseDecimal(std::string_view text, DecimalSyntax syntax) {
  if (syntax.blanksAround)
    text = TrimBlanks(text);
  DecimalText result;
  size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    result.negative = text[pos] == '-';
    ++pos;
  }
  bool anyDigit = false;
  int64_t fractionDigits = 0;
  bool inFraction = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '.' && !inFraction) {
      inFraction = true;
      continue;
    }
    if (!IsDigit(c))
      break;
    anyDigit = true;
    // Leading zeros are not stored but still count as fraction digits: "0.05" gives digits "5" and
    // two fraction digits, so exponent -2.
    if (!result.digits.empty() || c != '0')
      result.digits.push_back(c);
    if (inFraction)
      ++fractionDigits;
  }
  if (!anyDigit)
    return std::nullopt;

  int64_t exponent = 0;
  if (syntax.exponent && pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      negativeExponent = text[pos] == '-';
      ++pos;
    }
    if (pos == text.size() || !IsDigit(text[pos]))
      return std::nullopt;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
      // Saturate: a value of 10^(1e9) is out of every range anyway.
      if (exponent < kExponentLimit / 2)
        exponent = exponent * 10 + (text[pos] - '0');
    }
    if (negativeExponent)
      exponent = -exponent;
  }
  // Rejects whatever stopped the loops early, such as a second point, or an 'e' when the syntax
  // has no exponent.
  if (pos != text.size())
    return std::nullopt;

  result.exponent = exponent - fractionDigits;
  if (result.digits.empty()) {
    result.exponent = 0;
  } else {
    // Trailing zeros only lengthen the digits; fold them into the exponent.
    while (result.digits.back() == '0') {
      result.digits.pop_back();
      ++result.exponent;
    }
  }
  return result;
}

HRESULT ToScaledInteger(const DecimalText& value, int scale, int64_t& out) {
  if (value.digits.empty()) {
    out = 0;
    return S_OK;
  }
  constexpr size_t kMaxDigits = 19;  // int64 holds 19 digits at most
  const int64_t size = static_cast<int64_t>(value.digits.size());
  // "2.5" at scale 4 has digits "25" and exponent -1: 2 - 1 + 4 = 5, so the loop below pads 25 to
  // 25000. Zero or less means the scaled value is below one.
  const int64_t wholeDigits = size + value.exponent + scale;  // digits left of the point
  if (wholeDigits > static_cast<int64_t>(kMaxDigits))
    return DISP_E_OVERFLOW;

  unsigned __int128 magnitude = 0;
  for (int64_t i = 0; i < wholeDigits; ++i) {
    magnitude = magnitude * 10 + (i < size ? value.digits[static_cast<size_t>(i)] - '0' : 0);
  }
  if (wholeDigits < size) {
    // Digits are dropped: round on the first of them (0 when the value is below a tenth),
    // halves to even.
    const int first = wholeDigits >= 0 ? value.digits[static_cast<size_t>(wholeDigits)] - '0' : 0;
    bool restNonZero = false;
    for (int64_t i = std::max<int64_t>(wholeDigits + 1, 0); i < size && !restNonZero; ++i) {
      restNonZero = value.digits[static_cast<size_t>(i)] != '0';
    }
    // At scale 4, "0.00015" keeps 1 and drops a lone 5; 1 is odd, so it becomes 2. "0.00005" keeps
    // 0, which is even, and stays 0.
    const bool up = first > 5 || (first == 5 && (restNonZero || (magnitude & 1) != 0));
    if (up)
      ++magnitude;
  }
  const unsigned __int128 limit =
      static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max()) +
      (value.negative ? 1 : 0);
  if (magnitude > limit)
    return DISP_E_OVERFLOW;
  // Negated in 128 bits because the magnitude may be 2^63, which has no positive int64.
  out = value.negative ? static_cast<int64_t>(-static_cast<__int128>(magnitude))
                       : static_cast<int64_t>(magnitude);
  return S_OK;
}

HRESULT ToDouble(const DecimalText& value, double& out) {
  if (value.digits.empty()) {
    out = value.negative ? -0.0 : 0.0;
    return S_OK;
  }
  // The absolute value is at least 10^(magnitude-1) and below 10^magnitude, so the bounds below
  // settle extreme cases without from_chars; tiny ones keep result 0.
  const int64_t magnitude = static_cast<int64_t>(value.digits.size()) + value.exponent;
  double result = 0;
  if (magnitude > 310)
    return DISP_E_OVERFLOW;
  if (magnitude >= -330) {
    const std::string text = value.digits + "e" + std::to_string(value.exponent);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (ec == std::errc::result_out_of_range) {
      // from_chars reports too large and too small alike; the decimal magnitude tells them apart.
      if (magnitude > 0)
        return DISP_E_OVERFLOW;
      result = 0;
    } else if (ec != std::errc() || end != text.data() + text.size()) {
      return DISP_E_TYPEMISMATCH;
    }
  }
  out = value.negative ? -result : result;
  return S_OK;
}

__int128 DivideHalfEven(__int128 n, __int128 d) {
  __int128 quotient = n / d;
  const __int128 remainder = n % d;
  if (remainder != 0) {
    const __int128 twice = 2 * (remainder < 0 ? -remainder : remainder);
    const __int128 divisor = d < 0 ? -d : d;
    // Taken from the operands because a quotient of 0 carries no sign: -6000 / 10000 truncates to
    // 0 and must step to -1.
    const __int128 step = (n < 0) != (d < 0) ? -1 : 1;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0))
      quotient += step;
  }
  return quotient;
}

double RoundHalfEven(double x) {
  const double floor = std::floor(x);
  const double fraction = x - floor;
  if (fraction > 0.5)
    return floor + 1;
  if (fraction < 0.5)
    return floor;
  // Reached for an exact half, and for NaN or infinity, which come out unchanged. -2.5 has floor
  // -3, which is odd, so the result is -2.
  return std::fmod(floor, 2) == 0 ? floor : floor + 1;
}

}  // namespace com::detail
