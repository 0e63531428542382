/*
 * Turns the company's rounding setting into a tools code in two steps, mode first and code second:
 * a stored 0 becomes mode 1, then code 2.
 */
#include "server/order/regist/NJucRegistRounding.h"

#include "server/framework/CompanyRounding.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::regist {

int16_t GetRoundingMode(const OrderCall& call, int16_t slipKind) {
  return framework::GetCompanyRounding(call.userContext, call.errorText, NJUCREG_E_CREATE_IF,
                                       slipKind);
}

int16_t RoundingCode(int16_t mode) {
  if (mode == 0)
    return 4;
  if (mode == 1)
    return 2;
  return 3;
}

}  // namespace nuvnjucregist::regist
