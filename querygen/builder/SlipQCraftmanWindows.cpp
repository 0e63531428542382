// Date windows, project groups, slip kinds and selection codes of CSlipQCraftman.
#include <algorithm>

#include "platform/tools/TextNormalizer.h"
#include "querygen/builder/BuilderError.h"
#include "querygen/builder/QuotedValue.h"
#include "querygen/builder/SlipQCraftman.h"
#include "querygen/builder/StatementScan.h"

namespace qgen {

// Writes conditions into or for a slip query: a date range appended to the text built so far, and
// a subquery that picks projects by the group they belong to. The date range needs a join or WHERE
// already in the text, while the project condition is returned for the caller to place. The rest
// maps key kinds and selection codes to the values used elsewhere and collects the slip kinds that
// the key planning later asks about.
void CSlipQCraftman::AddDateWindow(int32_t onHeader, std::string_view column, int32_t from,
                                   int32_t to) {
  // No lower bound means no window at all, even if an upper bound was given.
  if (from == 0)
    return;
  // The window always continues with "AND ": after the FROM clause it extends the ON clause of
  // the detail join, after a WHERE the WHERE clause. With neither, "AND" would be a syntax error.
  if (!HasKeyword(GetText(), "ON") && !HasKeyword(GetText(), "WHERE")) {
    ThrowBadCallOrder("date window added to a query text without a WHERE or ON clause");
  }
  const std::string q = QualifyColumn(onHeader != 0 ? "HEAD" : "DITL", column);
  std::string window;
  if (to == 0) {
    // The lower bound is exclusive: from = 10 with no upper bound starts at 11.
    window = MakeCompare(kOpGreater, q, from);
  } else if (from == to) {
    // Equal bounds need their own case, because 10 < x AND x <= 10 would match nothing. Here the
    // bound itself is matched.
    window = MakeCompare(kOpEqual, q, from);
  } else {
    // With 10 and 20 this takes 11 to 20.
    window = Format("( %ld < %s AND %s <= %ld ) ", from, q, q, to);
  }
  Append("AND ");
  Append(window);
}

int32_t CSlipQCraftman::IsProjectGroupKind(int16_t keyKind) {
  return keyKind == 47 || keyKind == 48 || keyKind == 49 ? 1 : 0;
}

// A project key and its group key share a class: 44 and 47 both give 100. Other kinds give an
// empty text.
std::string CSlipQCraftman::GetProjectClassCode(int16_t keyKind) {
  switch (keyKind) {
    case 44:
    case 47:
      return "100";
    case 45:
    case 48:
      return "200";
    case 46:
    case 49:
      return "300";
    default:
      return {};
  }
}

std::string CSlipQCraftman::MakeProjectGroupCondition(std::string_view column,
                                                      std::string_view classCode, std::string& from,
                                                      std::string& to) {
  const std::string f = PrepareQuotedValue(from, nuvtools::kConvertQuotedValue);
  const std::string t = PrepareQuotedValue(to, nuvtools::kConvertQuotedValue);
  std::string range;
  // Emptiness is judged on the prepared values, not on the raw input. An empty result means no
  // condition.
  if (column.empty() || (f.empty() && t.empty())) {
    return {};
  } else if (f.empty()) {
    range = Format("( %s <= '%s' ) ", "PjGroupCode", t);
  } else if (t.empty()) {
    range = Format("( %s >= '%s' ) ", "PjGroupCode", f);
  } else if (f == t) {
    range = Format("( %s = '%s' ) ", "PjGroupCode", f);
  } else {
    // BETWEEN includes both ends, unlike the date window above.
    range = Format("( %s BETWEEN '%s' AND '%s' ) ", "PjGroupCode", f, t);
  }
  return WrapProjectGroupRange(column, classCode, range);
}

std::string CSlipQCraftman::WrapProjectGroupRange(std::string_view column,
                                                  std::string_view classCode,
                                                  std::string_view groupCodeRange) {
  if (column.empty() || groupCodeRange.empty())
    return {};
  // The class code stands between quotes too; the callers' codes have no quote to double.
  const std::string code = DoubleQuotes(classCode);
  std::string text = Format("( %s IN ( ", column);
  // The same class must hold for the project, its group entry and the group.
  AppendFormat(text,
               "SELECT PjID FROM Pj INNER JOIN PjGroupEntry ON (PjGroupEntryPjID = PjID) INNER "
               "JOIN PjGroup ON (PjGroupID = PjGroupEntryPjGroupID) WHERE (PjPjClassCode = '%s') "
               "AND (PjGroupEntryPjClassCode = '%s') AND (PjGroupPjClassCode = '%s') AND %s ",
               code, code, code, groupCodeRange);
  // Closes the two parentheses opened before the subquery.
  text.append(" ) ) ");
  return text;
}

void CSlipQCraftman::AddSlipKind(int16_t kind) {
  // Keeps each kind once, in the order of first use.
  if (std::find(m_slipKinds.begin(), m_slipKinds.end(), kind) == m_slipKinds.end()) {
    m_slipKinds.push_back(kind);
  }
}

int32_t CSlipQCraftman::MapSelectKind(int32_t code) {
  // 13 to 16 become 11 to 14, so 13 and 11 give the same result; 12 and 17 stay as they are.
  return code >= 13 && code <= 16 ? code - 2 : code;
}

}  // namespace qgen
