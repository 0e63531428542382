// The tax method a slip's tax-included lines settle under, from the company's rule for included
// tax (CompLastUriageUchizeiTax), the customer's tax method (NTmsmTax) and the slip's own:
//
//   rule  customer   method
//   0     0 or 4     the customer's
//   0     other      3
//   ≠0    1 or 2     the slip's
//   ≠0    other      the customer's
#pragma once

#include <cstdint>

namespace framework {

int16_t IncludedTaxMethod(int16_t slipMethod, int16_t customerMethod, int16_t companyRule);

}  // namespace framework
