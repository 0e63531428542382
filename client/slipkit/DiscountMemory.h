// What the tax-included discount remembers for its correction (kind 9): a screen's arithmetic
// holds it between the two, and the kit's slip arithmetic fills and reads it.
#pragma once

#include "platform/com/Currency.h"

namespace slipkit {

struct DiscountMemory {
  com::Currency gross;
  com::Currency tax;
};

}  // namespace slipkit
