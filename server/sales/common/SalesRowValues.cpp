/*
 * Moves values between the current rows of recordsets and normalizes them on the way. Columns are
 * copied by name one at a time, or through a ColumnCopy, which resolves names to ordinal pairs
 * once and then works by position. The text and project readers turn NULL and EMPTY into a neutral
 * value, while SetText guards the width of the column written to. None but FindFirst moves a
 * recordset's cursor.
 */
#include "server/sales/common/SalesRowValues.h"

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"

namespace nuvndfregist {
namespace {

bool IsBlank(const com::Variant& value) {
  return value.IsNull() || value.IsEmpty();
}

}  // namespace

void CopyColumns(ado::Recordset& target, const ado::Recordset& source,
                 std::span<const std::string_view> columns) {
  for (const std::string_view column : columns)
    CopyColumn(target, source, column);
}

void CopyColumn(ado::Recordset& target, const ado::Recordset& source, std::string_view column) {
  target.SetValue(column, source.GetValue(column));
}

ColumnCopy::ColumnCopy(const ado::Recordset& target, const ado::Recordset& source,
                       std::span<const std::string_view> columns) {
  ordinals_.reserve(columns.size());
  for (const std::string_view column : columns) {
    // A negative index means the recordset has no such column. Checking both here lets the copy
    // methods use the pairs untested, but only on recordsets laid out like these two.
    const int32_t to = target.FieldIndex(column);
    const int32_t from = source.FieldIndex(column);
    if (to < 0 || from < 0)
      throw com::ComError(com::ADO_E_ITEMNOTFOUND, "No field " + std::string(column));
    ordinals_.emplace_back(to, from);
  }
}

void ColumnCopy::Copy(ado::Recordset& target, const ado::Recordset& source) const {
  for (const auto& [to, from] : ordinals_)
    target.SetValue(to, source.GetValue(from));
}

// The row must already have one element for each target column, because it is indexed without a
// size check.
void ColumnCopy::CopyInto(std::vector<com::Variant>& row, const ado::Recordset& source) const {
  const std::span<const com::Variant> values = source.RowValues();
  for (const auto& [to, from] : ordinals_) {
    const com::Variant& value = values[static_cast<size_t>(from)];
    com::Variant& target = row[static_cast<size_t>(to)];
    // Most stored columns are NULL, as a row of values starts: nothing to copy then.
    if (!value.IsNull() || !target.IsNull())
      target = value;
  }
}

// With no columns the answer is true. Pairs (0,0) and (1,1) keep their places; a pair (2,3) makes
// it false.
bool ColumnCopy::KeepsPlaces() const {
  for (const auto& [to, from] : ordinals_) {
    if (to != from)
      return false;
  }
  return true;
}

namespace {

std::string Trimmed(const com::Variant& value) {
  if (IsBlank(value))
    return std::string();
  std::string text = value.vt() == com::VT_BSTR ? value.bstr() : value.ToText();
  // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // text is erased. Only the ordinary space is cut, not tabs or wide spaces.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::string TrimmedText(const ado::Recordset& row, std::string_view column) {
  // Read where the row holds it, and a text taken as it is: every line's tax code is read so.
  const int32_t index = row.FieldIndex(column);
  if (index < 0)
    static_cast<void>(row.GetValue(column));  // throws, naming the column
  return Trimmed(row.ValueRef(index));
}

std::string TrimmedText(const ado::Recordset& row, const nuvtools::RowColumn& column) {
  return Trimmed(column.Value(row));
}

int32_t ProjectIdValue(const ado::Recordset& row, std::string_view column) {
  // Read where the row holds it: every line's three projects are read by every check.
  const int32_t index = row.FieldIndex(column);
  if (index < 0)
    static_cast<void>(row.GetValue(column));  // throws, naming the column
  const com::Variant& value = row.ValueRef(index);
  // The type must match exactly: a 2-byte integer holding 5 also reads as 0.
  return value.vt() == com::VT_I4 ? value.i4() : 0;
}

void SetText(ado::Recordset& target, std::string_view column, std::string_view text) {
  const int32_t index = target.FieldIndex(column);
  const int32_t width = index < 0 ? 0 : target.Field(index).definedSize;
  // Width is compared in UTF-16 units, not bytes of the string. With a width of 10, a text of 14
  // units is cut and one of 10 is written whole. A missing column or a width of 0 skips the cut.
  if (width > 0 && com::text::Utf16Length(text) > static_cast<size_t>(width)) {
    target.SetValue(column, com::Variant(com::text::Left(text, static_cast<size_t>(width))));
  } else {
    target.SetValue(column, com::Variant(text));
  }
}

void CopyMasterValue(ado::Recordset& target, std::string_view column, const ado::Recordset& master,
                     std::string_view masterColumn) {
  const com::Variant value = master.GetValue(masterColumn);
  // Only texts go through the cut; a NULL is written as NULL, not as an empty text.
  if (value.vt() == com::VT_BSTR) {
    SetText(target, column, value.bstr());
  } else {
    target.SetValue(column, value);
  }
}

bool HasAnyRow(const ado::Recordset& rows) {
  return !(rows.IsBOF() && rows.IsEOF());
}

bool FindFirst(ado::Recordset& rows, std::string_view column, int32_t id) {
  if (!HasAnyRow(rows))
    return false;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    // LongValue reads NULL as 0, so searching for id 0 stops at a row whose column is NULL. On
    // success the cursor stays on the found row; without a match it is left at the end.
    if (LongValue(rows, column) == id)
      return true;
  }
  return false;
}

}  // namespace nuvndfregist
