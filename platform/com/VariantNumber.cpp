/*
 * Reads a Variant into a Number tagged with its stored kind, then converts that Number to an
 * integer, a double or a currency once the caller knows the target. ReadNumber picks the kind, and
 * each conversion switches on it, so rounding and range checks happen only at the target. The
 * integer table serves both ends: it decides which variant types read as integers and gives
 * ToInteger its limits.
 */
#include "platform/com/VariantNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace com::detail {
namespace {

// Bounds are int64_t, so there is no row for an unsigned 64-bit type; ReadNumber answers
// DISP_E_TYPEMISMATCH for VT_UI8.
constexpr IntegerType kIntegerTypes[] = {
    {VT_I1, std::numeric_limits<int8_t>::min(), std::numeric_limits<int8_t>::max()},
    {VT_I2, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()},
    {VT_I4, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    {VT_INT, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    {VT_I8, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()},
    {VT_UI1, 0, std::numeric_limits<uint8_t>::max()},
    {VT_UI2, 0, std::numeric_limits<uint16_t>::max()},
    {VT_UI4, 0, std::numeric_limits<uint32_t>::max()},
    {VT_UINT, 0, std::numeric_limits<uint32_t>::max()},
};

constexpr DecimalSyntax kNumberText{.blanksAround = true, .exponent = true};

}  // namespace

const IntegerType* FindIntegerType(VarType vt) {
  for (const auto& type : kIntegerTypes) {
    if (type.vt == vt)
      return &type;
  }
  return nullptr;
}

bool IsReal(VarType vt) {
  return vt == VT_R4 || vt == VT_R8 || vt == VT_DATE;
}

// VT_BSTR answers false here although ReadNumber parses it, since text may turn out not to be a
// number.
bool IsNumeric(VarType vt) {
  return vt == VT_EMPTY || vt == VT_BOOL || vt == VT_CY || IsReal(vt) || FindIntegerType(vt);
}

HRESULT ReadNumber(const Variant& v, Number& out) {
  const VarType vt = v.vt();
  if (vt == VT_EMPTY) {
    out = Number::Integer(0);
  } else if (vt == VT_BOOL) {
    // VARIANT_TRUE is -1, so converting a true to VT_UI1 fails in ToInteger with DISP_E_OVERFLOW.
    out = Number::Integer(v.boolean() ? VARIANT_TRUE : VARIANT_FALSE);
  } else if (vt == VT_I2 || vt == VT_I4) {
    // Tested before the table lookup, which would match these two as well.
    out = Number::Integer(vt == VT_I2 ? v.i2() : v.i4());
  } else if (FindIntegerType(vt)) {
    out = Number::Integer(v.integer());
  } else if (IsReal(vt)) {
    out = Number::Real(vt == VT_R4 ? v.r4() : vt == VT_R8 ? v.r8() : v.date());
  } else if (vt == VT_CY) {
    out = Number::Cy(v.cy());
  } else if (vt == VT_BSTR) {
    auto parsed = ParseDecimal(v.bstr(), kNumberText);
    if (!parsed)
      return DISP_E_TYPEMISMATCH;
    out = Number::Text(std::move(*parsed));
  } else {
    return DISP_E_TYPEMISMATCH;
  }
  return S_OK;
}

HRESULT ToInteger(const Number& n, const IntegerType& type, int64_t& out) {
  int64_t value = 0;
  switch (n.kind) {
    case Number::Kind::kInteger:
      value = n.integer;
      break;
    case Number::Kind::kReal: {
      const double rounded = RoundHalfEven(n.real);
      constexpr double kLimit = 9223372036854775808.0;  // 2^63, exact
      // Must precede the cast, which is undefined outside the int64_t range. Written as a negation
      // so that NaN, for which both comparisons are false, also overflows. -2^63 fits, 2^63 does
      // not.
      if (!(rounded >= -kLimit && rounded < kLimit))
        return DISP_E_OVERFLOW;
      value = static_cast<int64_t>(rounded);
      break;
    }
    case Number::Kind::kCurrency:
      value = n.cy.ToInt64();
      break;
    case Number::Kind::kText:
      if (const HRESULT hr = ToScaledInteger(n.text, 0, value); FAILED(hr))
        return hr;
      break;
  }
  // The range applies to the rounded value: for VT_UI1, 254.5 becomes 254 and fits, while 255.5
  // becomes 256 and overflows. `out` is written only on success.
  if (value < type.min || value > type.max)
    return DISP_E_OVERFLOW;
  out = value;
  return S_OK;
}

HRESULT ToDouble(const Number& n, double& out) {
  switch (n.kind) {
    case Number::Kind::kInteger:
      // Beyond 2^53 the nearest double is taken: 9007199254740993 becomes 9007199254740992.
      out = static_cast<double>(n.integer);
      return S_OK;
    case Number::Kind::kReal:
      out = n.real;
      return S_OK;
    case Number::Kind::kCurrency:
      out = n.cy.ToDouble();
      return S_OK;
    case Number::Kind::kText:
      return ToDouble(n.text, out);
  }
  return E_UNEXPECTED;
}

HRESULT ToCurrency(const Number& n, Currency& out) {
  switch (n.kind) {
    case Number::Kind::kInteger:
      return Currency::FromInt(n.integer, out);
    case Number::Kind::kReal:
      return Currency::FromDouble(n.real, out);
    case Number::Kind::kCurrency:
      out = n.cy;
      return S_OK;
    case Number::Kind::kText: {
      int64_t raw = 0;
      // Scales by four decimal places straight from the digits, without passing through a double:
      // "1.5" gives raw 15000.
      if (const HRESULT hr = ToScaledInteger(n.text, 4, raw); FAILED(hr))
        return hr;
      out = Currency::FromRaw(raw);
      return S_OK;
    }
  }
  return E_UNEXPECTED;
}

bool IsNonZero(const Number& n) {
  switch (n.kind) {
    case Number::Kind::kInteger:
      return n.integer != 0;
    case Number::Kind::kReal:
      // NaN counts as non-zero, -0 as zero.
      return n.real != 0;
    case Number::Kind::kCurrency:
      return n.cy.raw() != 0;
    case Number::Kind::kText:
      // Relies on zero text having an empty digit list.
      return !n.text.digits.empty();
  }
  return false;
}

std::string FormatReal(double value, int precision) {
  if (value == 0)
    return "0";  // also -0
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e')
      c = 'E';
  }
  return text;
}

}  // namespace com::detail
