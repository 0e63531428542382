/*
 * Answers each navigation question with one query on a newly created arrangement table component
 * and takes a single column from the first row. Answer is the shared last step: it separates a
 * failed call from an empty result and supplies the value that stands for "no slip".
 */
#include "server/arrangement/read/HanTehaiReadNavigation.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/tools/NumericValues.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/framework/ComFailure.h"
#include "server/framework/SlipNavigation.h"

namespace nuvhantehai::read {
namespace {

framework::SlipNavigation<components::IArrangementSlipNavigation> Navigation(
    const ArrangementCall& call) {
  return {call.Create<components::IArrangementSlipNavigation>(
              components::kClsidArrangementTableComponent),
          call.userContext};
}

// `column` of the answered row, `none` without a row.
int32_t Answer(const ado::RecordsetPtr& rows, std::string_view column, int32_t none) {
  // A null recordset is raised as a failure, so a caller can't mistake it for the ordinary answer
  // that no slip exists.
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  // BOF and EOF together mean no rows; MoveFirst and the column read below need one.
  if (rows->IsBOF() && rows->IsEOF())
    return none;
  rows->MoveFirst();
  return nuvtools::LongValue(*rows, column);
}

}  // namespace

int32_t GetLastSlipId(const ArrangementCall& call, int16_t kind) {
  return Answer(Navigation(call).Last(kind), "HanTehaiID", 0);
}

// Runs the same query as GetLastSlipId but reads the date.
int32_t GetLastSlipDate(const ArrangementCall& call, int16_t kind) {
  return Answer(Navigation(call).Last(kind), "HanTehaiYmd1", -1);
}

int32_t GetPreviousSlipId(const ArrangementCall& call, int16_t kind, ado::Recordset* conditions) {
  return Answer(Navigation(call).Previous(kind, conditions), "HanTehaiID", 0);
}

int32_t GetNextSlipId(const ArrangementCall& call, int16_t kind, ado::Recordset* conditions) {
  return Answer(Navigation(call).Next(kind, conditions), "HanTehaiID", 0);
}

}  // namespace nuvhantehai::read
