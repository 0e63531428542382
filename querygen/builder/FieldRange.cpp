#include "querygen/builder/FieldRange.h"

#include "platform/tools/TextNormalizer.h"
#include "querygen/builder/QuotedValue.h"
#include "querygen/builder/SlipQCraftman.h"
#include "querygen/builder/TextFormat.h"

namespace qgen {

std::string MakeFieldTextRange(std::string_view column, std::string& from, std::string& to) {
  // Both bounds are normalised in place even when the column is empty, as MakeTextRange does.
  const std::string f = PrepareQuotedValue(from, nuvtools::kConvertQuotedValue);
  const std::string t = PrepareQuotedValue(to, nuvtools::kConvertQuotedValue);
  if (column.empty() || (f.empty() && t.empty()))
    return {};
  if (f.empty())
    return Format("( %s <= '%s' ) ", column, t);
  if (t.empty())
    return Format("( %s >= '%s' ) ", column, f);
  return Format("( %s BETWEEN '%s' AND '%s' ) ", column, f, t);
}

std::string MakeFieldProjectGroupCondition(std::string_view column, std::string_view classCode,
                                           std::string& from, std::string& to) {
  const std::string range = MakeFieldTextRange("PjGroupCode", from, to);
  return CSlipQCraftman::WrapProjectGroupRange(column, classCode, range);
}

}  // namespace qgen
