// What a slip line keeps of the product entered on it, beside the line itself: the copy, the
// paste, the failure log and the registration queue carry it with the line.
#pragma once

#include <cstdint>

namespace slipkit {

// The product's tax kind (NSmsmTax), its tax inclusion (NSmsmKomi2, -1: none kept) and its
// reduced-rate flags of sales and purchase (NSmsmReducedTaxHan, NSmsmReducedTaxShi).
struct KeptCodes {
  int16_t taxKind = -1;
  int16_t komi2 = -1;
  int16_t reducedTaxHan = 0;
  int16_t reducedTaxShi = 0;
};

}  // namespace slipkit
