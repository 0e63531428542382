// The slip's items by the screen's item numbers: the form and the grid hand a typed value to the
// document with its item number and line, and the value is converted to the field's type and
// stored. A text is kept within its item's room (terminator included, as the item table gives
// it), cut on a character boundary.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/shipment/ShipmentSlipBlock.h"
#include "platform/com/Variant.h"

namespace j9460 {

// Stores `value` into item `item` of `block`: a header item, or a field of line `line` (0 to
// 199; -1 for a header item, and items 9 and 10 then set the header alone). An item number
// without a field changes nothing. A value the field's type cannot take (a text that is no
// number, a number out of the field's range) throws com::ComError with the conversion's code and
// stores nothing; a line index outside 0 to 199 for a line item throws std::out_of_range.
void SetSlipItem(ShipmentSlipBlock& block, int32_t item, int32_t line, const com::Variant& value);

// A header text fitted to a field of `length` characters for display; "" for "0".
std::string FormatFieldText(std::string_view text, int length);

}  // namespace j9460
