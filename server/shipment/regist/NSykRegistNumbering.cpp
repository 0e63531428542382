#include "server/shipment/regist/NSykRegistNumbering.h"

#include "server/framework/NumberSeries.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::regist {
namespace {

framework::NumberSeriesCall SeriesCall(const ShipmentCall& call) {
  return {call.userContext, call.base.errorText(), NSYKREG_E_CREATE_IF, NSYKREG_E_CREATE_SCHEMA,
          NSYKREG_E_GET_DENNO};
}

}  // namespace

bool IsSlipNumber(int32_t number) {
  return number >= 1 && number <= framework::kMaxSlipNumber;
}

int32_t GetNewDenno(const ShipmentCall& call, int16_t slipKind, bool store) {
  return framework::NextSeriesNumber(SeriesCall(call), slipKind, store);
}

void StoreDenno(const ShipmentCall& call, int16_t slipKind, int32_t number) {
  // Refused here first, so the text names this module's source like its other refusals.
  if (!IsSlipNumber(number))
    call.Refuse(NSYKREG_E_GET_DENNO, kTextNumberRange);
  framework::RaiseSeriesTo(SeriesCall(call), slipKind, number, 1, kTextNumberRange);
}

}  // namespace nuvnsykregist::regist
