// The client's order slip header held against the model before a road reads or writes anything
// (a value outside it would be stored as it came):
//
//   NJuchDenno   at most 99,999,999 (0 and below draw a number from the series)
//                NJUCREG_E_GET_DENNO "伝票番号は0から99999999までの範囲で指定してください。"
//   NJuchYmd1    a calendar day; NJuchYmd2 one or 0
//                NJUCREG_E_INVALID_DATE "不正な日付が使用されています"
// A column the client's recordset does not hold is not checked (the header builder refuses it).
#pragma once

#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

// Checks the current row of the client's `header`. Throws the refusal.
void CheckClientHeader(const OrderCall& call, ado::Recordset& header);

}  // namespace nuvnjucregist::regist
