// Decimal number text as the value conversions read it. The digits are kept exactly, so text
// converts to integers and currency without a detour through binary floating point ("2.5" to
// an integer is exactly a half and rounds to even). Internal to this library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"

namespace com::detail {

// value = (negative ? -1 : 1) * digits * 10^exponent.
struct DecimalText {
  bool negative = false;
  std::string digits;    // no leading zeros; empty for zero
  int64_t exponent = 0;  // kept within +-2e9, far beyond any value that fits
};

struct DecimalSyntax {
  bool blanksAround = false;  // spaces and tabs before and after
  bool exponent = false;      // "1e3", "2.5E-2"
};

// The text without spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

// [sign] [digits] [. digits] [(e|E) [sign] digits], at least one digit before the exponent;
// nullopt for any other text.
std::optional<DecimalText> ParseDecimal(std::string_view text, DecimalSyntax syntax);

// value * 10^scale rounded to an integer, halves to even; DISP_E_OVERFLOW beyond int64.
HRESULT ToScaledInteger(const DecimalText& value, int scale, int64_t& out);

// The nearest double; DISP_E_OVERFLOW beyond the double range, 0 below it.
HRESULT ToDouble(const DecimalText& value, double& out);

// n / d rounded to the nearest integer, halves to even. REQUIRES: d != 0.
__int128 DivideHalfEven(__int128 n, __int128 d);

// x rounded to the nearest integer, halves to even, whatever the floating-point rounding mode.
double RoundHalfEven(double x);

}  // namespace com::detail
