/*
 * Refuses an order slip header whose number or dates are out of range, throwing at the first bad
 * column: the number, then the first date, then the second.
 */
#include "server/order/regist/NJucRegistClientChecks.h"

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/NumberSeries.h"
#include "server/framework/StepMessages.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::regist {
namespace {

constexpr std::string_view kBadDate = framework::kInvalidDateMessage;

bool Holds(const ado::Recordset& rows, std::string_view column) {
  return rows.FieldIndex(column) >= 0;
}

}  // namespace

void CheckClientHeader(const OrderCall& call, ado::Recordset& header) {
  // Only the upper end is tested: 99,999,999 and -5 pass, 100,000,000 is refused. Holds comes
  // first in the condition, so an absent column is not read.
  if (Holds(header, "NJuchDenno") &&
      nuvtools::LongValue(header, "NJuchDenno") > framework::kMaxSlipNumber) {
    framework::RaiseStep(call.errorText, NJUCREG_E_GET_DENNO, framework::kNumberFromZeroMessage);
  }
  if (Holds(header, "NJuchYmd1") &&
      !nuvtools::IsValidDate(nuvtools::LongValue(header, "NJuchYmd1")))
    framework::RaiseStep(call.errorText, NJUCREG_E_INVALID_DATE, kBadDate);
  if (Holds(header, "NJuchYmd2")) {
    const int32_t due = nuvtools::LongValue(header, "NJuchYmd2");
    // 0 passes here as no date; in NJuchYmd1 it is put to IsValidDate like any other value.
    if (due != 0 && !nuvtools::IsValidDate(due))
      framework::RaiseStep(call.errorText, NJUCREG_E_INVALID_DATE, kBadDate);
  }
}

}  // namespace nuvnjucregist::regist
