/*
 * Holds a product row's prices and quantities to the decimal digits that the row itself asks for.
 * The digit count is read from the row on each call, so it must be in the row before any of the
 * three functions runs. An oversized stored price is replaced by 0, while an oversized quantity is
 * refused and leaves the row untouched.
 */
#include "server/sales/read/NDfReadDigitRules.h"

#include <string_view>

#include "platform/com/Variant.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"
#include "schemagen/columns/masters.h"
#include "server/sales/common/SalesRowValues.h"

namespace nuvndfregist {
namespace {

using com::Currency;

// The quantity bounds of a row's quantity digits and the rounding code that fits a quantity.
struct Bounds {
  Currency highest;  // the lowest is its negation
  int roundingCode;
};

// The highest price of a row's unit-price digits; the lowest is its negation.
Currency HighestPrice(const com::Variant& digits) {
  // EMPTY and NULL are caught before the conversion and count as 0 places, which leads to the
  // whole-number bound.
  const int16_t places = digits.IsEmpty() || digits.IsNull() ? 0 : digits.ToI2();
  if (places == 1)
    return Currency::Text("9999999.9");
  if (places == 2)
    return Currency::Text("999999.99");
  return Currency::Int(999999999);
}

// Fewer whole digits are allowed as the decimals grow. A negative count also lands in the default
// case.
Bounds QuantityBounds(int16_t places) {
  switch (places) {
    case 0:
      return {Currency::Int(9999999), 8};
    case 1:
      return {Currency::Int(999999), 7};
    case 2:
      return {Currency::Int(99999), 6};
    default:
      return {Currency::Int(9999), 5};
  }
}

bool Outside(Currency value, Currency highest) {
  return value > highest || value < -highest;
}

}  // namespace

void BoundRowPrices(ado::Recordset& row) {
  const Currency highest = HighestPrice(row.GetValue("NSmsmTketa"));
  for (std::string_view column : nuvschema::columns::kNSmsmRowPrices) {
    const com::Variant value = row.GetValue(column);
    // A price that was never entered stays EMPTY or NULL instead of turning into 0.
    if (value.IsEmpty() || value.IsNull())
      continue;
    if (Outside(value.ToCy(), highest))
      row.SetValue(column, com::Variant(Currency()));
  }
}

Currency FitPriceDigits(const ado::Recordset& row, Currency price) {
  const int16_t places = ShortValue(row, "NSmsmTketa");
  const int mode = places == 0 ? 9 : 6;
  const int carried = nuvtools::CurrencyDecimalPlaces(price);
  // With NSmsmTketa 1, a price of 12.25 carries 2 decimals and becomes 12.3; with 3 it is returned
  // as it is. A negative count rounds to whole numbers.
  if (places < carried)
    return nuvtools::ConvertQuantityPrecision(price, carried, places < 0 ? 0 : places, mode);
  return price;
}

bool FitQuantityDigits(Currency quantity, int16_t fromDigits, ado::Recordset& row) {
  const int16_t places = ShortValue(row, "NSmsmSketa");
  const Bounds bounds = QuantityBounds(places);
  // The test comes before rounding: with 0 places, 9999999.5 is refused and not rounded first.
  if (Outside(quantity, bounds.highest))
    return false;
  const int target = places < 0 ? 0 : places;
  row.SetValue("NDfSuryo",
               com::Variant(nuvtools::ConvertQuantityPrecision(
                   quantity, fromDigits < 0 ? 0 : fromDigits, target, bounds.roundingCode)));
  row.Update();
  return true;
}

}  // namespace nuvndfregist
