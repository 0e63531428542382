// A copied shipment line pasted into an empty line of another slip: the 69 fields of the copy
// text read back in the fixed form copy writes them, whatever the clerk's locale. The pasted
// line carries nothing of its source slip: no ids, no order link, no shipped quantities, no
// status; it takes the ship date of the slip it joins and the day of pasting as input date. A
// line that fails a check (kind 25, a value outside its set, a text wider than its field) is
// refused whole: the slot is left an empty line, never partly filled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "client/shipment/LineText.h"
#include "client/shipment/ShipmentSlipBlock.h"
#include "platform/com/Currency.h"

namespace j9460 {

struct PasteContext {
  bool costRight = false;
  int32_t today = 0;
  int32_t shipDate = 0;  // the slip's NSykdEndUriDate for its lines
  // The product master's unit cost of a code at the slip date; none without a master row.
  std::function<std::optional<com::Currency>(std::u16string_view code)> productCost;
  // The tax-code kind of a tax code.
  std::function<int16_t(std::u16string_view code)> taxCodeKind;
};

class LinePaste {
 public:
  // Reads line `k` of `clipboard` into `line` (an empty slot) and `product`; false when refused,
  // `line` then an empty line of kind 25 dated today.
  static bool PasteLine(std::u16string_view clipboard, int k, const PasteContext& context,
                        ShipmentSlipLine& line, LineProductValues& product);
};

}  // namespace j9460
