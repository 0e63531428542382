// The shipment slip's lines and header as text: a line's 69 tab-closed fields for the copy
// command, the paste command and the failure log, and the header's line of the failure log
// ("J9460", then 17 fields). Numbers are written in the fixed form (a point, no grouping) and
// read back in that form whatever the clerk's locale; the three cost fields are written only
// for a clerk with the gross-profit right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/shipment/ShipmentSlipBlock.h"
#include "client/slipkit/KeptCodes.h"

namespace j9460 {

// The product settings the document keeps beside a line (NSmsmTax, NSmsmKomi2,
// NSmsmReducedTaxHan, NSmsmReducedTaxShi).
using LineProductValues = slipkit::KeptCodes;

class LineText {
 public:
  static constexpr int kFields = 69;

  static void BuildCopyText(std::u16string& text, const ShipmentSlipLine& line,
                            const LineProductValues& product, bool costRight);
  static void BuildHeaderLogText(std::u16string& text, const ShipmentSlipHeader& header);
};

}  // namespace j9460
