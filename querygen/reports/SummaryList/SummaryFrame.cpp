#include "querygen/reports/SummaryList/SummaryFrame.h"

#include "querygen/builder/FieldRange.h"
#include "querygen/builder/StatementScan.h"

namespace qgen::summary {
namespace {

struct RangeFields {
  const char* kind;
  const char* from;
  const char* to;
};

constexpr RangeFields kRanges[] = {
    {kRangeKind1, "sh_hani1from_type", "sh_hani1to_type"},
    {kRangeKind2, "sh_hani2from_type", "sh_hani2to_type"},
    {kRangeKind3, "sh_hani3from_type", "sh_hani3to_type"},
};

std::string MakeRange(const CSlipQCraftman& builder, const ConditionReader& condition,
                      const RangeFields& fields, RangeRule rule) {
  const int16_t kind = ReadKeyKind(condition, fields.kind);
  const std::string column = builder.GetCodeColumn(kind);
  // The upper bound is read before the lower one.
  std::string to = condition.ReadConditionText(fields.to);
  std::string from = condition.ReadConditionText(fields.from);
  if (rule.projectGroups && CSlipQCraftman::IsProjectGroupKind(kind) != 0) {
    const std::string classCode = CSlipQCraftman::GetProjectClassCode(kind);
    return rule.equalityForEqualBounds
               ? CSlipQCraftman::MakeProjectGroupCondition(column, classCode, from, to)
               : MakeFieldProjectGroupCondition(column, classCode, from, to);
  }
  return rule.equalityForEqualBounds ? CQCraftman::MakeTextRange(column, from, to)
                                     : MakeFieldTextRange(column, from, to);
}

}  // namespace

int16_t ReadKeyKind(const ConditionReader& condition, std::string_view field) {
  return static_cast<int16_t>(condition.ReadConditionNumber(field));
}

KeyColumns ReadKeyColumns(const CSlipQCraftman& builder, const ConditionReader& condition,
                          std::string_view field) {
  const int16_t kind = ReadKeyKind(condition, field);
  return {builder.GetOldIdColumn(kind), builder.GetCodeColumn(kind)};
}

void AddKeyJoinsOf(CSlipQCraftman& builder, const ConditionReader& condition,
                   std::initializer_list<std::string_view> fields) {
  for (const std::string_view field : fields)
    builder.AddKeyJoins(ReadKeyKind(condition, field));
}

void AppendRangeConditions(CSlipQCraftman& builder, const ConditionReader& condition,
                           RangeRule rule) {
  for (const RangeFields& fields : kRanges)
    builder.AppendCondition(1, MakeRange(builder, condition, fields, rule));
}

std::string UnionOverSalesTables(std::string_view inner) {
  std::string text = FillTableSlots(inner, {"NDfh", "NDf"});
  text.append("UNION ALL ");
  text.append(FillTableSlots(inner, {"OldNDfh", "OldNDf"}));
  return text;
}

void AddSlipDateWindow(CQCraftman& builder, const ConditionReader& condition,
                       std::string_view column) {
  const int32_t end = condition.ReadConditionNumber(kEndDate);
  const int32_t start = condition.ReadConditionNumber(kStartDate);
  builder.AddQualifiedRange(kConnectorAnd, "HEAD", column, start, end);
}

}  // namespace qgen::summary
