#include "platform/com/Currency.h"

#include <cmath>
#include <limits>
#include <ostream>

#include "platform/com/DecimalText.h"

namespace com {
namespace {

constexpr __int128 kMin = std::numeric_limits<int64_t>::min();
constexpr __int128 kMax = std::numeric_limits<int64_t>::max();

// Stores `value` when it fits; the one place where a wide result becomes a Currency.
HRESULT Store(__int128 value, Currency& out) {
  if (value < kMin || value > kMax)
    return DISP_E_OVERFLOW;
  out = Currency::FromRaw(static_cast<int64_t>(value));
  return S_OK;
}

// `value` by reference: it is read only after the call that fills it has run.
Currency OrThrow(HRESULT hr, const Currency& value) {
  if (hr == DISP_E_OVERFLOW)
    throw ComError(hr, std::string(Currency::kOverflowText));
  ThrowIfFailed(hr);
  return value;
}

}  // namespace

HRESULT Currency::FromInt(int64_t units, Currency& out) {
  return Store(static_cast<__int128>(units) * kScale, out);
}

HRESULT Currency::FromDouble(double value, Currency& out) {
  if (std::isnan(value))
    return DISP_E_OVERFLOW;
  const double scaled = detail::RoundHalfEven(value * kScale);
  // 2^63 is exact as a double; every double below it converts without overflow.
  constexpr double kLimit = 9223372036854775808.0;
  if (!(scaled >= -kLimit && scaled < kLimit))
    return DISP_E_OVERFLOW;
  out = FromRaw(static_cast<int64_t>(scaled));
  return S_OK;
}

HRESULT Currency::FromText(std::string_view text, Currency& out) {
  const auto parsed = detail::ParseDecimal(text, {});
  if (!parsed)
    return DISP_E_TYPEMISMATCH;
  int64_t raw = 0;
  if (const HRESULT hr = detail::ToScaledInteger(*parsed, 4, raw); FAILED(hr))
    return hr;
  out = FromRaw(raw);
  return S_OK;
}

Currency Currency::Int(int64_t units) {
  Currency out;
  return OrThrow(FromInt(units, out), out);
}

Currency Currency::Double(double value) {
  Currency out;
  return OrThrow(FromDouble(value, out), out);
}

Currency Currency::Text(std::string_view text) {
  Currency out;
  return OrThrow(FromText(text, out), out);
}

double Currency::ToDouble() const {
  return static_cast<double>(raw_) / kScale;
}

int64_t Currency::ToInt64() const {
  return static_cast<int64_t>(detail::DivideHalfEven(raw_, kScale));
}

HRESULT Currency::ToInt32(int32_t& out) const {
  const int64_t units = ToInt64();
  if (units < std::numeric_limits<int32_t>::min() || units > std::numeric_limits<int32_t>::max())
    return DISP_E_OVERFLOW;
  out = static_cast<int32_t>(units);
  return S_OK;
}

std::string Currency::ToText() const {
  // Through the unsigned magnitude: -INT64_MIN does not exist as an int64.
  const bool negative = raw_ < 0;
  const uint64_t magnitude =
      negative ? uint64_t{0} - static_cast<uint64_t>(raw_) : static_cast<uint64_t>(raw_);
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / kScale);
  uint64_t fraction = magnitude % kScale;
  if (fraction != 0) {
    std::string decimals = std::to_string(fraction + kScale).substr(1);  // four digits
    while (decimals.back() == '0')
      decimals.pop_back();
    text += '.';
    text += decimals;
  }
  return text;
}

HRESULT Currency::Add(Currency a, Currency b, Currency& out) {
  return Store(static_cast<__int128>(a.raw_) + b.raw_, out);
}

HRESULT Currency::Subtract(Currency a, Currency b, Currency& out) {
  return Store(static_cast<__int128>(a.raw_) - b.raw_, out);
}

HRESULT Currency::Multiply(Currency a, Currency b, Currency& out) {
  // The exact product has eight decimals; it fits 127 bits for any two int64 values.
  const __int128 product = static_cast<__int128>(a.raw_) * b.raw_;
  return Store(detail::DivideHalfEven(product, kScale), out);
}

HRESULT Currency::Divide(Currency a, Currency b, Currency& out) {
  if (b.raw_ == 0)
    return DISP_E_DIVBYZERO;
  const __int128 dividend = static_cast<__int128>(a.raw_) * kScale;
  return Store(detail::DivideHalfEven(dividend, b.raw_), out);
}

HRESULT Currency::Round(Currency a, int decimals, Currency& out) {
  if (decimals < 0 || decimals > 4)
    return E_INVALIDARG;
  int64_t unit = 1;
  for (int i = decimals; i < 4; ++i)
    unit *= 10;
  // Rounding up near the limits can leave the range (922337203685477.5807 to whole units).
  return Store(detail::DivideHalfEven(a.raw_, unit) * unit, out);
}

void Currency::ThrowOverflow() {
  throw ComError(DISP_E_OVERFLOW, std::string(kOverflowText));  // as OrThrow raises it
}

Currency operator*(Currency a, Currency b) {
  Currency out;
  return OrThrow(Currency::Multiply(a, b, out), out);
}

Currency operator/(Currency a, Currency b) {
  Currency out;
  return OrThrow(Currency::Divide(a, b, out), out);
}

std::ostream& operator<<(std::ostream& os, Currency value) {
  return os << value.ToText();
}

}  // namespace com
