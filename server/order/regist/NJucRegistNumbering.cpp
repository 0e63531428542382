#include "server/order/regist/NJucRegistNumbering.h"

#include "server/framework/NumberSeries.h"
#include "server/framework/StepMessages.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::regist {
namespace {

framework::NumberSeriesCall SeriesCall(const OrderCall& call) {
  return {call.userContext, call.errorText, NJUCREG_E_CREATE_IF, NJUCREG_E_CREATE_SCHEMA,
          NJUCREG_E_GET_DENNO};
}

}  // namespace

int32_t GetNewDenno(const OrderCall& call, int16_t slipKind, bool store) {
  return framework::NextSeriesNumber(SeriesCall(call), slipKind, store);
}

void SaveDenno(const OrderCall& call, int16_t slipKind, int32_t number) {
  // 0 is accepted: it says no number is out yet, and changes a series only where none exists.
  framework::RaiseSeriesTo(SeriesCall(call), slipKind, number, 0,
                           framework::kNumberFromZeroMessage);
}

}  // namespace nuvnjucregist::regist
