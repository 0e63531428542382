// CURRENCY: a signed 64-bit count of ten-thousandths (1.2345 is stored as 12345), with the
// OLE Automation rules. Every operation checks overflow; nothing ever wraps.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"

namespace com {

class Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;

  // The stored value itself: FromRaw(12345) is 1.2345.
  static constexpr Currency FromRaw(int64_t tenThousandths) { return Currency(tenThousandths); }
  constexpr int64_t raw() const { return raw_; }

  // Whole units; DISP_E_OVERFLOW when out of range.
  static HRESULT FromInt(int64_t units, Currency& out);
  // Rounded to four decimals, halves to even (VarCyFromR8); DISP_E_OVERFLOW for NaN or out of
  // range.
  static HRESULT FromDouble(double value, Currency& out);
  // "-1234.5678", "12", "0.5": optional sign, digits, optional point and up to four decimals
  // (more are rounded half to even); DISP_E_TYPEMISMATCH for any other text, DISP_E_OVERFLOW
  // when out of range.
  static HRESULT FromText(std::string_view text, Currency& out);

  // What a value beyond the range is refused with where a clerk reads it: the throwing forms
  // raise DISP_E_OVERFLOW with it, and so does the database for a running total.
  static constexpr std::string_view kOverflowText =
      "金額または数量が計算できる範囲を超えています。";

  // Throwing forms of the above (ComError with the code; kOverflowText for DISP_E_OVERFLOW).
  static Currency Int(int64_t units);
  static Currency Double(double value);
  static Currency Text(std::string_view text);

  double ToDouble() const;
  // Whole units rounded half to even, as VarI4FromCy / VarI8FromCy.
  int64_t ToInt64() const;
  // DISP_E_OVERFLOW when the rounded value does not fit 32 bits.
  HRESULT ToInt32(int32_t& out) const;
  // "1234.5", "-0.0001", "12": no trailing zeros after the point, no point for whole values.
  std::string ToText() const;

  // Checked arithmetic (VarCyAdd, VarCySub, VarCyMul, VarCyDiv): the result or
  // DISP_E_OVERFLOW / DISP_E_DIVBYZERO, `out` untouched on failure. Multiplication and
  // division round the exact result to four decimals, halves to even.
  static HRESULT Add(Currency a, Currency b, Currency& out);
  static HRESULT Subtract(Currency a, Currency b, Currency& out);
  static HRESULT Multiply(Currency a, Currency b, Currency& out);
  static HRESULT Divide(Currency a, Currency b, Currency& out);
  // Rounds to `decimals` (0 to 4) decimals, halves to even (VarCyRound); E_INVALIDARG otherwise.
  static HRESULT Round(Currency a, int decimals, Currency& out);

  // Throwing operators: ComError(DISP_E_OVERFLOW with kOverflowText / DISP_E_DIVBYZERO). A sum
  // or difference is worked out in place (the lines of every slip add up), only its refusal out
  // of line.
  friend Currency operator+(Currency a, Currency b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a.raw_, b.raw_, &sum))
      ThrowOverflow();
    return Currency(sum);
  }
  friend Currency operator-(Currency a, Currency b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a.raw_, b.raw_, &difference))
      ThrowOverflow();
    return Currency(difference);
  }
  friend Currency operator*(Currency a, Currency b);
  friend Currency operator/(Currency a, Currency b);
  Currency operator-() const { return Currency() - *this; }
  Currency& operator+=(Currency b) { return *this = *this + b; }
  Currency& operator-=(Currency b) { return *this = *this - b; }

  friend constexpr bool operator==(Currency, Currency) = default;
  friend constexpr auto operator<=>(Currency, Currency) = default;

 private:
  constexpr explicit Currency(int64_t raw) : raw_(raw) {}
  [[noreturn]] static void ThrowOverflow();
  int64_t raw_ = 0;
};

// Prints ToText(), so test failures show the amount.
std::ostream& operator<<(std::ostream& os, Currency value);

}  // namespace com
