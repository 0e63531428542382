#include "server/arrangement/write/HanTehaiWriteNumbering.h"

#include "server/arrangement/common/ArrangementCall.h"
#include "server/arrangement/common/HanTehaiBase.h"
#include "server/framework/NumberSeries.h"

namespace nuvhantehai::write {
namespace {

framework::NumberSeriesCall SeriesCall(const ArrangementCall& call) {
  return {call.userContext, call.base.stepErrorText(), HANTEHAI_E_CREATE_IF,
          HANTEHAI_E_CREATE_SCHEMA, HANTEHAI_E_GET_DENNO};
}

}  // namespace

int32_t NextSlipNumber(const ArrangementCall& call, int16_t kind, bool store) {
  if (!framework::ReadSeriesNumber(SeriesCall(call), kind))
    call.Refuse(HANTEHAI_E_GET_DENNO, kTextNumbering);
  return framework::NextSeriesNumber(SeriesCall(call), kind, store);
}

void StoreSlipNumber(const ArrangementCall& call, int16_t kind, int32_t number) {
  // 0 is accepted: it says no number is out yet, and changes a series only where none exists.
  framework::RaiseSeriesTo(SeriesCall(call), kind, number, 0, kTextNumberRange);
}

}  // namespace nuvhantehai::write
