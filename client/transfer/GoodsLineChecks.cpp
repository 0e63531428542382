/*
 * Judges one goods item of a slip line against the other items of the same line, mostly by sign
 * and range, without recalculating amounts. The caller hands over the whole line and its own item
 * numbers, so no state is kept and items can be asked about in any order. The line's master kind
 * selects which rule applies to most items.
 */
#include "client/transfer/GoodsLineChecks.h"

#include "client/transfer/HanyoText.h"
#include "client/transfer/LineChecks.h"
#include "platform/com/Currency.h"

namespace transfer {

namespace {

using com::Currency;

// Item numbers count from 1, so item 1 is values[0]. Item 0, or a number past the end of a short
// line, gives the empty text and does not read outside the vector.
const std::string& At(const std::vector<std::string>& values, int32_t item) {
  static const std::string kEmpty;
  return item >= 1 && static_cast<size_t>(item) <= values.size()
             ? values[static_cast<size_t>(item) - 1]
             : kEmpty;
}

// An item the record lacks (number 0) has sign 0, which makes any product of signs below 0 as
// well.
int SignOfItem(const std::vector<std::string>& values, int32_t item) {
  return item == 0 ? 0 : Sign(StrToCurrency(At(values, item)));
}

std::string_view Pass(bool ok, std::string_view message = kInvalidValue) {
  return ok ? std::string_view() : message;
}

}  // namespace

int Sign(Currency value) {
  return value > Currency() ? 1 : value < Currency() ? -1 : 0;
}

bool IsSlipClass(int16_t value) {
  return value >= 0 && value <= 9 && value != 7;
}

std::optional<std::string_view> CheckGoodsItem(int32_t item, const std::string& value,
                                               const std::vector<std::string>& values,
                                               const GoodsLineItems& items) {
  // Most items are none of the goods items: nothing of the line is read for them.
  if (item == 0 || (item != items.masterKind && item != items.warehouse &&
                    item != items.lineClass && item != items.boxes && item != items.quantity &&
                    item != items.amount && item != items.costAmount))
    return std::nullopt;
  const int16_t kind = StrToShort(At(values, items.masterKind));
  const Currency number = StrToCurrency(value);
  if (item == items.masterKind) {
    const int16_t own = StrToShort(value);
    return Pass((own >= 0 && own <= 4) || own == 7);
  }
  if (item == items.warehouse)
    return Pass(kind != 0 || !value.empty(), kMissingValue);
  if (item == items.lineClass) {
    const int16_t lineClass = StrToShort(value);
    return Pass(kind == 0 ? lineClass >= 0 && lineClass <= 2 : lineClass == 9);
  }
  // A count of boxes needs a pack size that is not zero; zero boxes pass without one.
  if (item == items.boxes)
    return Pass(Sign(number) == 0 || SignOfItem(values, items.pack) != 0);
  if (item == items.quantity) {
    if (kind == 0) {
      if (value.empty())
        return kMissingValue;
      const int boxes = SignOfItem(values, items.boxes);
      // Boxes 2 with quantity -24 is refused, while boxes 0 leaves the quantity free to take
      // either sign.
      return Pass(Sign(number) != 0 && (boxes == 0 || boxes == Sign(number)));
    }
    return Pass(kind != 3 || (number > Currency::Int(-1000) && number < Currency::Int(1000)));
  }
  if (item == items.amount) {
    if (kind != 4 && value.empty())
      return kMissingValue;
    const int goods = SignOfItem(values, items.unitPrice) * SignOfItem(values, items.quantity);
    // Only signs are compared: unit price 100 and quantity -2 give -1, so amount -200 passes and
    // 200 is refused. A zero on either side passes.
    return Pass(kind != 0 || Sign(number) * goods >= 0);
  }
  if (item == items.costAmount) {
    const int cost = Sign(number);
    if (cost * SignOfItem(values, items.amount) < 0)
      return kInvalidValue;
    const int goods = SignOfItem(values, items.costPrice) * SignOfItem(values, items.quantity);
    return Pass(kind != 0 || cost * goods >= 0);
  }
  return std::nullopt;
}

bool ExpansionItemFits(const std::string& value, int16_t digits) {
  const std::string text = value.empty() ? "0" : value;
  return CheckNumberDigits(text, 10, 4, true) && CheckCurrencyRange(text, digits);
}

}  // namespace transfer
