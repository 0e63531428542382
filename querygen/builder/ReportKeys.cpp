/*
 * Reads key kinds and range bounds from a report's condition row and turns them into columns and
 * conditions through the slip builder. The kind picks the column, the bounds decide whether a
 * condition is written, and the rule picks its form. Column lookups run inside NamingKeyField, so
 * a refused kind is reported with its condition field.
 */
#include "querygen/builder/ReportKeys.h"

#include <algorithm>

#include "querygen/builder/FieldRange.h"
#include "querygen/builder/SlipQCraftman.h"

namespace qgen {

KeyColumns ReadKeyColumns(const CSlipQCraftman& builder, const ConditionReader& condition,
                          std::string_view field) {
  const int16_t kind = condition.ReadConditionLowShort(field);
  return NamingKeyField(field, [&] {
    return KeyColumns{builder.GetOldIdColumn(kind), builder.GetCodeColumn(kind)};
  });
}

bool IsOpenRangeKind(const ConditionReader& condition, std::string_view field) {
  for (const KeyRangeFields& range : kKeyRanges) {
    if (range.kind == field) {
      std::string to = condition.ReadConditionText(range.to);
      std::string from = condition.ReadConditionText(range.from);
      return CQCraftman::AreBothBlank(&from, &to) != 0;
    }
  }
  // A field that is no range kind, such as sh_goto_type, ends here, so AddKeyJoinsOf goes on to
  // AddKeyJoins and its refusal reaches the caller.
  return false;
}

std::string MakeKeyRange(const CSlipQCraftman& builder, const ConditionReader& condition,
                         const KeyRangeFields& range, KeyRangeRule rule) {
  const int16_t kind = condition.ReadConditionLowShort(range.kind);
  std::string to = condition.ReadConditionText(range.to);
  std::string from = condition.ReadConditionText(range.from);
  // An open range writes no column, so its kind may be one the list has no column for.
  std::string fromCopy = from;
  // AreBothBlank takes non-const pointers, so it gets copies and the range builders below receive
  // the bounds as read.
  std::string toCopy = to;
  if (CQCraftman::AreBothBlank(&fromCopy, &toCopy) != 0)
    return {};
  const std::string column =
      NamingKeyField(range.kind, [&] { return builder.GetCodeColumn(kind); });
  // With projectGroups set, kind 47 gets class code "100" and a group condition; with it unset, 47
  // falls through to the plain text range.
  if (rule.projectGroups && CSlipQCraftman::IsProjectGroupKind(kind) != 0) {
    const std::string classCode = CSlipQCraftman::GetProjectClassCode(kind);
    return rule.equalityForEqualBounds
               ? CSlipQCraftman::MakeProjectGroupCondition(column, classCode, from, to)
               : MakeFieldProjectGroupCondition(column, classCode, from, to);
  }
  return rule.equalityForEqualBounds ? CQCraftman::MakeTextRange(column, from, to)
                                     : MakeFieldTextRange(column, from, to);
}

void AppendKeyRanges(CSlipQCraftman& builder, const ConditionReader& condition, KeyRangeRule rule,
                     size_t count) {
  // The cap keeps a count above three inside kKeyRanges; a count of 0 appends nothing.
  for (size_t n = 0; n < std::min(count, kKeyRanges.size()); ++n)
    builder.AppendCondition(1, MakeKeyRange(builder, condition, kKeyRanges[n], rule));
}

}  // namespace qgen
