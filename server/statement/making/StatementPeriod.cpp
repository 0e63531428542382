/*
 * Refuses a statement period unless both ends are real days in order.
 */
#include "server/statement/making/StatementPeriod.h"

#include <string_view>

#include "platform/tools/Dates.h"
#include "server/framework/ErrorText.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/FieldReading.h"

namespace nsst {
namespace {

constexpr std::string_view kBadDate = "不正な日付が使用されています";

}  // namespace

void CheckStatementPeriod(const StatementCall& call, const ado::Recordset& condition) {
  const int32_t start = ToLong(condition, "SH_Kikan_Start");
  const int32_t end = ToLong(condition, "SH_Kikan_End");
  // Tested before the order, so the comparison below only sees yyyymmdd numbers, whose numeric
  // order is calendar order.
  if (!nuvtools::IsValidDate(start) || !nuvtools::IsValidDate(end))
    framework::RaiseStep(call.errorText, nuvnsstmaking::NSST_E_BAD_CONDITION, kBadDate);
  // Equal dates pass: 20240401 to 20240401 is a one-day period.
  if (start > end)
    Refuse(call.errorText, nuvnsstmaking::NSST_E_BAD_CONDITION, kBadConditionMessage);
}

}  // namespace nsst
