#include "server/arrangement/read/HanTehaiReadNavigation.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/tools/NumericValues.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/framework/ComFailure.h"

namespace nuvhantehai::read {
namespace {

com::ComPtr<components::IArrangementSlipNavigation> Navigation(const ArrangementCall& call) {
  return call.Create<components::IArrangementSlipNavigation>(
      components::kClsidArrangementTableComponent);
}

// `column` of the answered row, `none` without a row.
int32_t Answer(const ado::RecordsetPtr& rows, std::string_view column, int32_t none) {
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  if (rows->IsBOF() && rows->IsEOF())
    return none;
  rows->MoveFirst();
  return nuvtools::LongValue(*rows, column);
}

ado::RecordsetPtr Last(const ArrangementCall& call, int16_t kind) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(Navigation(call)->GetLastSlip(call.userContext, kind, 3, 3, 1, rows));
  return rows;
}

}  // namespace

int32_t GetLastSlipId(const ArrangementCall& call, int16_t kind) {
  return Answer(Last(call, kind), "HanTehaiID", 0);
}

int32_t GetLastSlipDate(const ArrangementCall& call, int16_t kind) {
  return Answer(Last(call, kind), "HanTehaiYmd1", -1);
}

int32_t GetPreviousSlipId(const ArrangementCall& call, int16_t kind, ado::Recordset* conditions) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(
      Navigation(call)->GetPreviousSlip(call.userContext, kind, conditions, 3, 3, 1, rows));
  return Answer(rows, "HanTehaiID", 0);
}

int32_t GetNextSlipId(const ArrangementCall& call, int16_t kind, ado::Recordset* conditions) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(
      Navigation(call)->GetNextSlip(call.userContext, kind, conditions, 3, 3, 1, rows));
  return Answer(rows, "HanTehaiID", 0);
}

}  // namespace nuvhantehai::read
