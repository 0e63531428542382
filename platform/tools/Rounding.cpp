/*
 * Rounds currency values on their raw integers, so no floating-point error enters. The Try
 * functions check their arguments or their result and report by code; RoundToMultiple does the
 * arithmetic, and FitsCurrency guards the way back to 64 bits. Quantity conversion first decides
 * whether to round at all, then goes through TryRoundCurrency. The throwing forms call the Try
 * forms and put the values into the error text.
 */
#include "platform/tools/Rounding.h"

#include <limits>
#include <string>

namespace nuvtools {
namespace {

using Wide = __int128;

// Indexed by the number of places dropped: keeping 2 of 4 places rounds to multiples of 100, so
// 1.2345 (raw 12345) becomes 12300 when rounded down.
constexpr int64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000};

bool IsRoundingMode(int mode) {
  return mode == kRoundDown || mode == kRoundHalfUp || mode == kRoundUp;
}

// Rounds `value` to a multiple of `unit` (> 0) by a rounding mode, in `Int`, which must hold the
// multiple rounded to and twice the rest.
template <class Int>
Int RoundToMultipleIn(Int value, Int unit, int mode) {
  Int whole = value / unit;       // toward zero
  const Int rest = value % unit;  // the sign of value
  if (rest == 0)
    return whole * unit;
  // The sign comes from `value`, because `whole` is 0 for -0.5 and has lost it. Example: -1.5 to
  // whole units is raw -15000, whole -1, rest -5000; twice 5000 reaches 10000, so half-up steps to
  // -2 and returns -20000.
  const Int away = value < 0 ? -1 : 1;
  const Int restAbs = rest < 0 ? -rest : rest;
  if (mode == kRoundUp || (mode == kRoundHalfUp && restAbs * 2 >= unit))
    whole += away;
  return whole * unit;
}

// The same for any value: one well inside 64 bits (most amounts) in 64 bits, which divide in a
// few instructions where 128 bits take a library call.
Wide RoundToMultiple(Wide value, Wide unit, int mode) {
  // A quarter of the 64-bit range leaves room both for doubling the rest and for the extra unit of
  // a step away from zero.
  constexpr Wide kNarrow = std::numeric_limits<int64_t>::max() / 4;
  if (value >= -kNarrow && value <= kNarrow && unit <= kNarrow) {
    return RoundToMultipleIn<int64_t>(static_cast<int64_t>(value), static_cast<int64_t>(unit),
                                      mode);
  }
  return RoundToMultipleIn<Wide>(value, unit, mode);
}

bool FitsCurrency(Wide raw) {
  return raw >= std::numeric_limits<int64_t>::min() && raw <= std::numeric_limits<int64_t>::max();
}

[[noreturn]] void Throw(com::HRESULT hr, const std::string& what) {
  throw com::ComError(hr, what + ": " + com::ComError::DescribeHResult(hr));
}

}  // namespace

int RoundModeForFraction(int16_t fractionSetting) {
  switch (fractionSetting) {
    case 0:
      return kRoundDown;
    case 1:
      return kRoundUp;
    default:
      return kRoundHalfUp;
  }
}

com::HRESULT TryRoundCurrency(com::Currency value, int decimals, int mode, com::Currency& out) {
  if (decimals < 0 || !IsRoundingMode(mode))
    return com::E_INVALIDARG;
  if (decimals >= 4) {
    out = value;
    return com::S_OK;
  }
  // Near the limit this runs in 128 bits, so a result past the range is seen below instead of
  // wrapping: the largest raw value ends in 5807, and rounding it half-up to 0 decimals adds 4193.
  const Wide rounded = RoundToMultiple(value.raw(), kPowersOfTen[4 - decimals], mode);
  if (!FitsCurrency(rounded))
    return com::DISP_E_OVERFLOW;
  out = com::Currency::FromRaw(static_cast<int64_t>(rounded));
  return com::S_OK;
}

com::Currency RoundCurrency(com::Currency value, int decimals, int mode) {
  com::Currency out;
  const com::HRESULT hr = TryRoundCurrency(value, decimals, mode, out);
  if (com::FAILED(hr)) {
    Throw(hr, "Rounding " + value.ToText() + " to " + std::to_string(decimals) +
                  " decimals in mode " + std::to_string(mode));
  }
  return out;
}

com::HRESULT TryConvertQuantityPrecision(com::Currency quantity, int sourceDecimals,
                                         int targetDecimals, int mode, com::Currency& out) {
  const bool precisionCode = mode >= 5 && mode <= 9;
  // Checked before the shortcut below, so an unknown mode is refused even when the quantity would
  // come back unchanged.
  if (sourceDecimals < 0 || targetDecimals < 0 || (!precisionCode && !IsRoundingMode(mode)))
    return com::E_INVALIDARG;
  if (targetDecimals >= sourceDecimals || targetDecimals >= 4) {
    out = quantity;
    return com::S_OK;
  }
  // From 4 places to 2 under code 6, 1.2350 (raw 12350) leaves a rest of 50 in 100 and becomes
  // 1.24; mode 2 gives 1.23.
  return TryRoundCurrency(quantity, targetDecimals, precisionCode ? kRoundHalfUp : mode, out);
}

com::Currency ConvertQuantityPrecision(com::Currency quantity, int sourceDecimals,
                                       int targetDecimals, int mode) {
  com::Currency out;
  const com::HRESULT hr =
      TryConvertQuantityPrecision(quantity, sourceDecimals, targetDecimals, mode, out);
  if (com::FAILED(hr)) {
    Throw(hr, "Converting the quantity " + quantity.ToText() + " from " +
                  std::to_string(sourceDecimals) + " to " + std::to_string(targetDecimals) +
                  " decimals in mode " + std::to_string(mode));
  }
  return out;
}

com::HRESULT TryAmountOfQuantity(com::Currency quantity, com::Currency unitPrice,
                                 int16_t fractionSetting, com::Currency& amount) {
  // The exact product has eight decimals; whole yen are multiples of 10^8.
  constexpr Wide kScaleSquared = static_cast<Wide>(com::Currency::kScale) * com::Currency::kScale;
  // Two 64-bit factors cannot overflow 128 bits. 1.5 at 333 is 15000 * 3330000 = 49950000000, or
  // 499.5 times 10^8: fraction setting 0 makes it 499 yen, any other 500.
  const Wide product = static_cast<Wide>(quantity.raw()) * unitPrice.raw();
  const Wide multiple =
      RoundToMultiple(product, kScaleSquared, RoundModeForFraction(fractionSetting));
  // A multiple within 64 bits is divided there too.
  const Wide rounded = multiple >= std::numeric_limits<int64_t>::min() &&
                               multiple <= std::numeric_limits<int64_t>::max()
                           ? static_cast<int64_t>(multiple) / com::Currency::kScale
                           : multiple / com::Currency::kScale;
  if (!FitsCurrency(rounded))
    return com::DISP_E_OVERFLOW;
  amount = com::Currency::FromRaw(static_cast<int64_t>(rounded));
  return com::S_OK;
}

com::Currency AmountOfQuantity(com::Currency quantity, com::Currency unitPrice,
                               int16_t fractionSetting) {
  com::Currency amount;
  const com::HRESULT hr = TryAmountOfQuantity(quantity, unitPrice, fractionSetting, amount);
  if (com::FAILED(hr)) {
    Throw(hr, "The amount of " + quantity.ToText() + " at " + unitPrice.ToText());
  }
  return amount;
}

}  // namespace nuvtools
