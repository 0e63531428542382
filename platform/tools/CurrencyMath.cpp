/*
 * Wraps the currency type's arithmetic in two forms: the Try functions pass its result code on,
 * and the plain ones raise that code as an exception through Checked. The percentage and
 * decimal-place helpers build on the same fixed-point values.
 */
#include "platform/tools/CurrencyMath.h"

#include <string>

#include "platform/tools/Rounding.h"

namespace nuvtools {
namespace {

using Operation = com::HRESULT (*)(com::Currency, com::Currency, com::Currency&);

// Runs one Try operation and turns a failure code into a ComError that keeps the code and names
// the operation and both operands.
com::Currency Checked(Operation operation, const char* name, com::Currency a, com::Currency b) {
  com::Currency out;
  const com::HRESULT hr = operation(a, b, out);
  if (com::FAILED(hr)) {
    throw com::ComError(hr, std::string(name) + " of " + a.ToText() + " and " + b.ToText() +
                                " failed: " + com::ComError::DescribeHResult(hr));
  }
  return out;
}

}  // namespace

com::HRESULT TryCurrencyAdd(com::Currency a, com::Currency b, com::Currency& out) {
  return com::Currency::Add(a, b, out);
}

com::HRESULT TryCurrencySubtract(com::Currency a, com::Currency b, com::Currency& out) {
  return com::Currency::Subtract(a, b, out);
}

com::HRESULT TryCurrencyMultiply(com::Currency a, com::Currency b, com::Currency& out) {
  return com::Currency::Multiply(a, b, out);
}

com::HRESULT TryCurrencyDivide(com::Currency a, com::Currency b, com::Currency& out) {
  return com::Currency::Divide(a, b, out);
}

// A sum or difference within the range is worked out here; one beyond it is refused by Checked.
com::Currency CurrencyAdd(com::Currency a, com::Currency b) {
  // Both raw counts have the same scale, so they add directly: 1.5 + 0.25 is 15000 + 2500 = 17500,
  // or 1.75. On overflow `sum` holds a wrapped value, so it is dropped and the operation repeated
  // for its error code.
  int64_t sum = 0;
  if (!__builtin_add_overflow(a.raw(), b.raw(), &sum))
    return com::Currency::FromRaw(sum);
  return Checked(&TryCurrencyAdd, "Currency addition", a, b);
}

com::Currency CurrencySubtract(com::Currency a, com::Currency b) {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(a.raw(), b.raw(), &difference))
    return com::Currency::FromRaw(difference);
  return Checked(&TryCurrencySubtract, "Currency subtraction", a, b);
}

// There is no shortcut as in CurrencyAdd: a product of raw counts carries the scale twice and must
// be scaled back and rounded.
com::Currency CurrencyMultiply(com::Currency a, com::Currency b) {
  return Checked(&TryCurrencyMultiply, "Currency multiplication", a, b);
}

com::Currency CurrencyDivide(com::Currency a, com::Currency b) {
  return Checked(&TryCurrencyDivide, "Currency division", a, b);
}

com::HRESULT TryPercentOneDecimal(com::Currency numerator, com::Currency denominator,
                                  com::Currency& out) {
  // Tested before dividing, so a zero denominator answers S_OK with 0, not DISP_E_DIVBYZERO.
  if (numerator == com::Currency() || denominator == com::Currency()) {
    out = com::Currency();
    return com::S_OK;
  }
  // The quotient is already rounded to four decimals before it is multiplied: 2 / 3 gives 0.6667,
  // then 66.67, then 66.7.
  com::Currency quotient, percent;
  com::HRESULT hr = TryCurrencyDivide(numerator, denominator, quotient);
  if (com::SUCCEEDED(hr))
    hr = TryCurrencyMultiply(quotient, com::Currency::Int(100), percent);
  if (com::SUCCEEDED(hr))
    hr = TryRoundCurrency(percent, 1, kRoundHalfUp, out);
  return hr;
}

int CurrencyDecimalPlaces(com::Currency value) {
  // The remainder holds the four decimals, and each trailing zero takes one place off: 1.5 leaves
  // 5000, cut to 5 in three steps, so 1 place. The `places` test ends the loop for whole amounts,
  // whose remainder stays 0.
  int64_t fraction = value.raw() % com::Currency::kScale;
  int places = 4;
  while (places > 0 && fraction % 10 == 0) {
    fraction /= 10;
    --places;
  }
  return places;
}

com::Currency CurrencyAbs(com::Currency value) {
  return value < com::Currency() ? -value : value;
}

}  // namespace nuvtools
