// A rate's tax added to a tax-excluded price or amount, or taken out of a tax-included one, as the
// slip servers convert a price: the tax rounded at the price's decimals (0, 1, else 2) by the
// partner's fraction setting (0 down, 1 up, any other halves away from zero), so the form shows
// the figure the server stores. Rates are fractions (0.08 for eight per cent).
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"

namespace slipkit {

// A tax (or any slip figure) rounded at `places` decimals as the servers round it by the fraction
// setting: the one rounding of a tax on every slip form.
com::Currency RoundedTax(com::Currency tax, int16_t fraction, int places = 0);

// value + round(value × rate).
com::Currency WithTaxAdded(com::Currency rate, com::Currency value, int16_t fraction,
                           int digits = 0);
// value − round(value × rate ÷ (1 + rate)).
com::Currency WithTaxRemoved(com::Currency rate, com::Currency value, int16_t fraction,
                             int digits = 0);

}  // namespace slipkit
