// The rounding of the order slips' amounts: the company's fraction-handling setting for the side
// of a slip kind (order received 80 the sales side, purchase orders the purchase side) as a
// rounding mode, and the rounding code of the tools library that a mode stands for. Used by the
// line writes and the withdrawal of a close.
#pragma once

#include <cstdint>

#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

// The company's setting for `slipKind` as a rounding mode: a stored 0 gives 1, 1 gives 0, any
// other value is passed on (framework::GetCompanyRounding). NJUCREG_E_CREATE_IF when the company
// component cannot be created.
int16_t GetRoundingMode(const OrderCall& call, int16_t slipKind);
// The tools library's rounding code of a mode: 0 gives 4, 1 gives 2, any other mode 3.
int16_t RoundingCode(int16_t mode);

}  // namespace nuvnjucregist::regist
