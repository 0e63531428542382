#include "querygen/reports/SummaryList/SummaryFrame.h"

namespace qgen::summary {

void AddSlipDateWindow(CQCraftman& builder, const ConditionReader& condition,
                       std::string_view column) {
  const int32_t end = condition.ReadConditionNumber(kEndDate);
  const int32_t start = condition.ReadConditionNumber(kStartDate);
  builder.AddQualifiedRange(kConnectorAnd, "HEAD", column, start, end);
}

}  // namespace qgen::summary
