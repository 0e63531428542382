// The numbers inside Variant conversion and comparison: the integer types with their ranges,
// and a value read from a Variant in the form it was stored, so that nothing is lost before the
// target type is known (text keeps its exact decimal digits). Internal to this library.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/Currency.h"
#include "platform/com/DecimalText.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"

namespace com::detail {

// The integer types a Variant holds, with their ranges.
struct IntegerType {
  VarType vt;
  int64_t min;
  int64_t max;
};

// The integer type `vt` (VT_I1 .. VT_UINT, VT_I2 and VT_I4 included); nullptr for any other.
const IntegerType* FindIntegerType(VarType vt);

bool IsReal(VarType vt);  // R4, R8, DATE
// Types that read as a number: EMPTY is 0, BOOL -1 or 0.
bool IsNumeric(VarType vt);

// A numeric value in the form it was stored, so nothing is lost before the target is known.
struct Number {
  enum class Kind { kInteger, kReal, kCurrency, kText } kind = Kind::kInteger;
  int64_t integer = 0;
  double real = 0;
  Currency cy;
  DecimalText text;

  static Number Integer(int64_t v) {
    Number n;
    n.integer = v;
    return n;
  }
  static Number Real(double v) {
    Number n;
    n.kind = Kind::kReal;
    n.real = v;
    return n;
  }
  static Number Cy(Currency v) {
    Number n;
    n.kind = Kind::kCurrency;
    n.cy = v;
    return n;
  }
  static Number Text(DecimalText v) {
    Number n;
    n.kind = Kind::kText;
    n.text = std::move(v);
    return n;
  }
};

// EMPTY, BOOL, the integer types, R4, R8, DATE, CY, and BSTR holding decimal text with blanks
// around and an optional exponent; DISP_E_TYPEMISMATCH for anything else.
HRESULT ReadNumber(const Variant& v, Number& out);

// Conversions of a read number, halves rounding to even; DISP_E_OVERFLOW when it does not fit.
HRESULT ToInteger(const Number& n, const IntegerType& type, int64_t& out);
HRESULT ToDouble(const Number& n, double& out);
HRESULT ToCurrency(const Number& n, Currency& out);
bool IsNonZero(const Number& n);

// Up to `precision` significant digits with trailing zeros dropped, as OLE shows doubles
// ("0.3", "1E+20").
std::string FormatReal(double value, int precision);

}  // namespace com::detail
