/*
 * Chooses between the customer's method, the slip's and the fixed 3; customer method 2 gives 3
 * under rule 0, otherwise the slip's.
 */
#include "server/framework/IncludedTaxMethod.h"

namespace framework {

int16_t IncludedTaxMethod(int16_t slipMethod, int16_t customerMethod, int16_t companyRule) {
  if (companyRule == 0)
    return customerMethod == 0 || customerMethod == 4 ? customerMethod : int16_t{3};
  return customerMethod == 1 || customerMethod == 2 ? slipMethod : customerMethod;
}

}  // namespace framework
