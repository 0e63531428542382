#include "server/framework/NumberSeries.h"

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ComponentQuery.h"

namespace framework {
std::optional<int32_t> ReadSeriesNumber(const NumberSeriesCall& call, int16_t seriesKind) {
  const auto series = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSlipNumberTableComponent, call.errorText, call.createRefusal);
  const ado::RecordsetPtr rows = ComponentQuery::Rows(*series, database::kTableNDen)
                                     .Equal("NDenDkbn", com::Variant(seriesKind))
                                     .Open(call.userContext, 3, 3, 3);
  if (rows->IsEOF())
    return std::nullopt;
  return nuvtools::LongValue(*rows, "NDenNumber");
}

int32_t NextSeriesNumber(const NumberSeriesCall& call, int16_t seriesKind, bool store) {
  if (store) {
    const auto series = CreateComponent<components::ISlipNumberSeries>(
        components::kClsidSlipNumberTableComponent, call.errorText, call.createRefusal);
    int32_t number = 0;
    CheckComResult(series->TakeNextNumber(call.userContext, seriesKind, kMaxSlipNumber, number));
    return number;
  }
  const int32_t current = ReadSeriesNumber(call, seriesKind).value_or(0);
  // A stored number outside the range (from an older build) starts the series afresh at 1.
  return current < 0 || current >= kMaxSlipNumber ? 1 : current + 1;
}

void RaiseSeriesTo(const NumberSeriesCall& call, int16_t seriesKind, int32_t number, int32_t lowest,
                   std::string_view rangeMessage) {
  if (number < lowest || number > kMaxSlipNumber)
    RaiseStep(call.errorText, call.rangeRefusal, rangeMessage);
  const auto series = CreateComponent<components::ISlipNumberSeries>(
      components::kClsidSlipNumberTableComponent, call.errorText, call.createRefusal);
  CheckComResult(series->RaiseNumber(call.userContext, seriesKind, number));
}

}  // namespace framework
