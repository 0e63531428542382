// One state of a shipment slip as the screen holds it: the header, the 200 detail lines and the
// 20 tax lines (one per rate of the slip, in the line's layout), made from the schema
// (slipforms/j9460.h). Texts are fixed-width fields whose room past the text every writer clears,
// so two blocks are equal exactly when every field is.
#pragma once

#include <cstdint>

#include "client/slipkit/SlipBlock.h"
#include "slipforms/j9460.h"

namespace j9460 {

struct ShipmentSlipBlock : slipkit::SlipBlock<ShipmentSlipHeader, ShipmentSlipLine, 200, 20> {
  // The line kind of a tax line.
  static constexpr int16_t kTaxLineKind = 7;
};

}  // namespace j9460
