#include "server/arrangement/write/HanTehaiWriteNumbering.h"

#include <utility>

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

bool NumberSlipAtCommit(const ArrangementCall& call, int16_t kind,
                        std::shared_ptr<const components::ArrangementToNumber> slip,
                        std::function<void(int32_t)> numbered) {
  if (!framework::TakeArrangementNumberAtCommit(SeriesCall(call), kind, std::move(slip),
                                                std::move(numbered)))
    return false;
  // The series must exist now as when the number is taken at once (a refusal rolls the call
  // back, and the commit never runs); the commit moves it, so its row is not locked before.
  if (!framework::ReadSeriesNumber(SeriesCall(call), kind, false))
    call.Refuse(HANTEHAI_E_GET_DENNO, kTextNumbering);
  return true;
}

void StoreSlipNumber(const ArrangementCall& call, int16_t kind, int32_t number) {
  // 0 is accepted: it says no number is out yet, and changes a series only where none exists.
  framework::RaiseSeriesTo(SeriesCall(call), kind, number, 0, kTextNumberRange);
}

}  // namespace nuvhantehai::write
