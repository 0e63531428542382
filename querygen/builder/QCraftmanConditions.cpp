// The condition builders of CQCraftman: one report condition to one parenthesised T-SQL
// condition, or the empty text when the report left it open.
#include "platform/tools/TextNormalizer.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/QuotedValue.h"

namespace qgen {

// ---- Numeric compare ----------------------------------------------------------------------------

std::string CQCraftman::MakeCompare(int32_t op, std::string_view column, int32_t value) {
  // An op outside the six cases yields the empty text, which AddCondition drops together with its
  // connector, so the statement and the WHERE flag stay as they were.
  switch (op) {
    case kOpGreater:
      return Format("( %s > %ld ) ", column, value);
    case kOpLess:
      return Format("( %s < %ld ) ", column, value);
    case kOpEqual:
      return Format("( %s = %ld ) ", column, value);
    case kOpGreaterEqual:
      return Format("( %s >= %ld ) ", column, value);
    case kOpLessEqual:
      return Format("( %s <= %ld ) ", column, value);
    case kOpNotEqual:
      return Format("( %s <> %ld ) ", column, value);
    default:
      return {};
  }
}

std::string CQCraftman::MakeQualifiedCompare(int32_t op, std::string_view alias,
                                             std::string_view column, int32_t value) {
  return MakeCompare(op, QualifyColumn(alias, column), value);
}

void CQCraftman::AddCompare(int32_t kind, int32_t op, std::string_view column, int32_t value) {
  AddCondition(kind, MakeCompare(op, column, value));
}

void CQCraftman::AddQualifiedCompare(int32_t kind, int32_t op, std::string_view alias,
                                     std::string_view column, int32_t value) {
  AddCompare(kind, op, QualifyColumn(alias, column), value);
}

// The 16-bit value widens to 32 bits unchanged, so both widths share one set of operators and one
// text form.
std::string CQCraftman::MakeShortCompare(int32_t op, std::string_view column, int16_t value) {
  return MakeCompare(op, column, value);
}

std::string CQCraftman::MakeQualifiedShortCompare(int32_t op, std::string_view alias,
                                                  std::string_view column, int16_t value) {
  return MakeShortCompare(op, QualifyColumn(alias, column), value);
}

void CQCraftman::AddShortCompare(int32_t kind, int32_t op, std::string_view column, int16_t value) {
  AddCondition(kind, MakeShortCompare(op, column, value));
}

void CQCraftman::AddQualifiedShortCompare(int32_t kind, int32_t op, std::string_view alias,
                                          std::string_view column, int16_t value) {
  AddShortCompare(kind, op, QualifyColumn(alias, column), value);
}

// ---- Text compare -------------------------------------------------------------------------------

std::string CQCraftman::MakeTextCompare(int32_t op, std::string_view column, std::string& text) {
  // Normalising comes first and changes the caller's string; the op is looked at only afterwards,
  // so even an op that gives no condition leaves the text normalised.
  nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeTrim);
  if (text.empty())
    return {};
  const std::string value = PrepareQuotedValue(text, nuvtools::kConvertQuotedValue);
  switch (op) {
    case kOpGreater:
      return Format("( %s > '%s' ) ", column, value);
    case kOpLess:
      return Format("( %s < '%s' ) ", column, value);
    case kOpEqual:
      return Format("( %s = '%s' ) ", column, value);
    case kOpGreaterEqual:
      return Format("( %s >= '%s' ) ", column, value);
    case kOpLessEqual:
      return Format("( %s <= '%s' ) ", column, value);
    case kOpNotEqual:
      return Format("( %s <> '%s' ) ", column, value);
    // The arguments change places here: CHARINDEX takes the sought text first and the column
    // second. It returns a 1-based position, or 0 when the text is absent, hence the test against
    // 0. Unlike in MakeLike, % and _ are ordinary characters to CHARINDEX, so the quoted-value
    // form is enough.
    case kOpContains:
      return Format("( CHARINDEX( '%s', %s ) <> 0 ) ", value, column);
    default:
      return {};
  }
}

std::string CQCraftman::MakeQualifiedTextCompare(int32_t op, std::string_view alias,
                                                 std::string_view column, std::string& text) {
  return MakeTextCompare(op, QualifyColumn(alias, column), text);
}

void CQCraftman::AddTextCompare(int32_t kind, int32_t op, std::string_view column,
                                std::string& text) {
  AddCondition(kind, MakeTextCompare(op, column, text));
}

void CQCraftman::AddQualifiedTextCompare(int32_t kind, int32_t op, std::string_view alias,
                                         std::string_view column, std::string& text) {
  AddTextCompare(kind, op, QualifyColumn(alias, column), text);
}

// ---- Numeric range ------------------------------------------------------------------------------

std::string CQCraftman::MakeRange(std::string_view column, int32_t from, int32_t to) {
  if (column.empty())
    return {};
  // Zero stands for a missing bound, so a range cannot ask for the value 0 alone; MakeCompare and
  // MakeInList can. Negative bounds count as real ones. For a column C, 0 and 20 give "( C <= 20 )
  // ", 5 and 0 give "( C >= 5 ) ", 5 and 5 give "( C = 5 ) ", and 5 and 20 give "( C BETWEEN 5 AND
  // 20 ) ", both ends included.
  if (from == 0 && to == 0)
    return {};
  if (from == 0)
    return Format("( %s <= %ld ) ", column, to);
  if (to == 0)
    return Format("( %s >= %ld ) ", column, from);
  if (from == to)
    return Format("( %s = %ld ) ", column, from);
  // The bounds go in the order received: a reversed range selects nothing, as asked.
  return Format("( %s BETWEEN %ld AND %ld ) ", column, from, to);
}

// QualifyColumn writes the dot in any case, so the name handed on is not empty and the
// empty-column exit of MakeRange does not apply; the caller must pass a real column.
std::string CQCraftman::MakeQualifiedRange(std::string_view alias, std::string_view column,
                                           int32_t from, int32_t to) {
  return MakeRange(QualifyColumn(alias, column), from, to);
}

void CQCraftman::AddRange(int32_t kind, std::string_view column, int32_t from, int32_t to) {
  AddCondition(kind, MakeRange(column, from, to));
}

void CQCraftman::AddQualifiedRange(int32_t kind, std::string_view alias, std::string_view column,
                                   int32_t from, int32_t to) {
  AddRange(kind, QualifyColumn(alias, column), from, to);
}

// Widening keeps 0 at 0, so an open end stays open in the shared builder.
std::string CQCraftman::MakeShortRange(std::string_view column, int16_t from, int16_t to) {
  return MakeRange(column, from, to);
}

std::string CQCraftman::MakeQualifiedShortRange(std::string_view alias, std::string_view column,
                                                int16_t from, int16_t to) {
  return MakeShortRange(QualifyColumn(alias, column), from, to);
}

void CQCraftman::AddShortRange(int32_t kind, std::string_view column, int16_t from, int16_t to) {
  AddCondition(kind, MakeShortRange(column, from, to));
}

void CQCraftman::AddQualifiedShortRange(int32_t kind, std::string_view alias,
                                        std::string_view column, int16_t from, int16_t to) {
  AddShortRange(kind, QualifyColumn(alias, column), from, to);
}

// ---- Text range ---------------------------------------------------------------------------------

std::string CQCraftman::MakeTextRange(std::string_view column, std::string& from, std::string& to) {
  // Both bounds are normalised in place even when the column is empty: callers rely on it.
  const std::string f = PrepareQuotedValue(from, nuvtools::kConvertQuotedValue);
  const std::string t = PrepareQuotedValue(to, nuvtools::kConvertQuotedValue);
  if (column.empty())
    return {};
  // Emptiness is judged on the prepared values, not on the strings as they came in, so a bound
  // made up of blanks is open just like an empty one.
  if (f.empty() && t.empty())
    return {};
  if (f.empty())
    return Format("( %s <= '%s' ) ", column, t);
  if (t.empty())
    return Format("( %s >= '%s' ) ", column, f);
  // Compares the prepared forms, so bounds that differ only in what normalising removes collapse
  // into one equality test.
  if (f == t)
    return Format("( %s = '%s' ) ", column, f);
  // The server compares these bounds as text, not as numbers: '10' sorts before '9', so from '9'
  // to '10' selects nothing. Digit strings behave like a numeric range only when they have equal
  // length.
  return Format("( %s BETWEEN '%s' AND '%s' ) ", column, f, t);
}

std::string CQCraftman::MakeQualifiedTextRange(std::string_view alias, std::string_view column,
                                               std::string& from, std::string& to) {
  return MakeTextRange(QualifyColumn(alias, column), from, to);
}

// The bounds come back normalised even when no condition is added, because MakeTextRange prepares
// them before its tests.
void CQCraftman::AddTextRange(int32_t kind, std::string_view column, std::string& from,
                              std::string& to) {
  AddCondition(kind, MakeTextRange(column, from, to));
}

void CQCraftman::AddQualifiedTextRange(int32_t kind, std::string_view alias,
                                       std::string_view column, std::string& from,
                                       std::string& to) {
  AddTextRange(kind, QualifyColumn(alias, column), from, to);
}

// ---- Containment --------------------------------------------------------------------------------

std::string CQCraftman::MakeLike(std::string_view column, std::string& text) {
  // Prepared ahead of the column test, so that the caller's text is normalised whether or not a
  // condition results, as in MakeTextRange.
  const std::string value = PrepareQuotedValue(text, nuvtools::kConvertLikePattern);
  // An empty value has to stop here: the pattern would become '%%', which matches any text but
  // still drops the rows where the column is NULL, so the condition would not be open.
  if (column.empty() || value.empty())
    return {};
  // In the format, %% writes one percent sign and %s the value, so the value ab gives the pattern
  // '%ab%'.
  return Format("( %s LIKE '%%%s%%' ) ", column, value);
}

std::string CQCraftman::MakeQualifiedLike(std::string_view alias, std::string_view column,
                                          std::string& text) {
  return MakeLike(QualifyColumn(alias, column), text);
}

void CQCraftman::AddLike(int32_t kind, std::string_view column, std::string& text) {
  AddCondition(kind, MakeLike(column, text));
}

void CQCraftman::AddQualifiedLike(int32_t kind, std::string_view alias, std::string_view column,
                                  std::string& text) {
  AddLike(kind, QualifyColumn(alias, column), text);
}

// ---- Numeric lists ------------------------------------------------------------------------------

std::string CQCraftman::MakeInList(std::string_view column, const std::vector<int32_t>& values) {
  // An empty list means no restriction, not "no rows": T-SQL has no empty IN list, and the empty
  // text makes AddCondition skip the condition.
  if (values.empty())
    return {};
  // Zero is an ordinary value here, unlike in MakeRange: the list {0} gives "( C = 0 ) ".
  if (values.size() == 1)
    return Format("( %s = %ld ) ", column, values.front());
  std::string text = Format("( %s IN ( ", column);
  // Order and duplicates are kept, as repeats do not change which rows match: {3, 0, 3} gives "( C
  // IN ( 3, 0, 3 ) ) ".
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0)
      text.append(", ");
    AppendFormat(text, "%d", values[i]);
  }
  // Closes the value list and then the outer parenthesis; the final blank lets the next connector
  // follow directly.
  text.append(" ) ) ");
  return text;
}

std::string CQCraftman::MakeQualifiedInList(std::string_view alias, std::string_view column,
                                            const std::vector<int32_t>& values) {
  return MakeInList(QualifyColumn(alias, column), values);
}

void CQCraftman::AddInList(int32_t kind, std::string_view column,
                           const std::vector<int32_t>& values) {
  AddCondition(kind, MakeInList(column, values));
}

void CQCraftman::AddQualifiedInList(int32_t kind, std::string_view alias, std::string_view column,
                                    const std::vector<int32_t>& values) {
  AddInList(kind, QualifyColumn(alias, column), values);
}

std::string CQCraftman::MakeShortInList(std::string_view column,
                                        const std::vector<int16_t>& values) {
  // MakeInList takes a vector of 32-bit values, so the list is copied into a temporary one, which
  // lives until the call returns.
  return MakeInList(column, std::vector<int32_t>(values.begin(), values.end()));
}

std::string CQCraftman::MakeQualifiedShortInList(std::string_view alias, std::string_view column,
                                                 const std::vector<int16_t>& values) {
  return MakeShortInList(QualifyColumn(alias, column), values);
}

void CQCraftman::AddShortInList(int32_t kind, std::string_view column,
                                const std::vector<int16_t>& values) {
  AddCondition(kind, MakeShortInList(column, values));
}

void CQCraftman::AddQualifiedShortInList(int32_t kind, std::string_view alias,
                                         std::string_view column,
                                         const std::vector<int16_t>& values) {
  AddShortInList(kind, QualifyColumn(alias, column), values);
}

// ---- Text lists ---------------------------------------------------------------------------------

std::string CQCraftman::MakeTextInList(std::string_view column, std::span<std::string> texts) {
  std::vector<std::string> values;
  for (std::string& text : texts) {
    // Runs for blank entries too, so the caller's texts are all normalised in place; the values
    // kept stay in the order given, duplicates included.
    std::string value = PrepareQuotedValue(text, nuvtools::kConvertQuotedValue);
    if (!value.empty())
      values.push_back(std::move(value));
  }
  // A list that holds no value is an open condition, also when it had a single blank entry.
  if (values.empty())
    return {};
  // Tests the size of the list received, not the number of values kept: {"A", ""} gives "( C IN (
  // 'A' ) ) " while {"A"} gives "( C = 'A' ) ", and both select the same rows. Taking front() is
  // valid because an empty result has already returned.
  if (texts.size() == 1)
    return Format("( %s = '%s' ) ", column, values.front());
  std::string text = Format("( %s IN ( ", column);
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0)
      text.append(", ");
    // The format supplies the enclosing quotes and the value only the text between them, with its
    // own quotes already doubled: it's is written as 'it''s'.
    AppendFormat(text, "'%s'", values[i]);
  }
  text.append(" ) ) ");
  return text;
}

std::string CQCraftman::MakeQualifiedTextInList(std::string_view alias, std::string_view column,
                                                std::span<std::string> texts) {
  return MakeTextInList(QualifyColumn(alias, column), texts);
}

// A list of blank texts leaves the statement and the WHERE flag unchanged, though its entries have
// been normalised.
void CQCraftman::AddTextInList(int32_t kind, std::string_view column,
                               std::span<std::string> texts) {
  AddCondition(kind, MakeTextInList(column, texts));
}

void CQCraftman::AddQualifiedTextInList(int32_t kind, std::string_view alias,
                                        std::string_view column, std::span<std::string> texts) {
  AddTextInList(kind, QualifyColumn(alias, column), texts);
}

}  // namespace qgen
