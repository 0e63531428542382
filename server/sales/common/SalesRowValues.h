// Reading and writing the columns of slip and master rows by name, as the slip readers and
// writers of the sales slip server do it: copying stored columns unchanged, numbers and texts
// with NULL read as 0 or "", and texts fitted to the width of the column they go into.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/tools/NumericValues.h"
#include "platform/tools/RowColumn.h"

namespace ado {
class Recordset;
}
namespace com {
class Variant;
}

namespace nuvndfregist {

// Copies columns of the source's current row into the target's current row, unchanged.
void CopyColumns(ado::Recordset& target, const ado::Recordset& source,
                 std::span<const std::string_view> columns);
void CopyColumn(ado::Recordset& target, const ado::Recordset& source, std::string_view column);

// The same copy for many rows of two recordsets: the columns are looked up once.
class ColumnCopy {
 public:
  ColumnCopy() = default;
  // Throws ADO_E_ITEMNOTFOUND when either recordset lacks one of the columns.
  ColumnCopy(const ado::Recordset& target, const ado::Recordset& source,
             std::span<const std::string_view> columns);

  void Copy(ado::Recordset& target, const ado::Recordset& source) const;
  // The same into a row of values of the target's layout (ado::Recordset::AppendRow).
  void CopyInto(std::vector<com::Variant>& row, const ado::Recordset& source) const;
  // Whether every column is at the same place in both recordsets, and how many there are.
  bool KeepsPlaces() const;
  size_t size() const { return ordinals_.size(); }

 private:
  std::vector<std::pair<int32_t, int32_t>> ordinals_;  // target, source
};

// A text value without its trailing blanks; NULL and EMPTY give "".
std::string TrimmedText(const ado::Recordset& row, std::string_view column);
// The same for a column found once for many rows.
std::string TrimmedText(const ado::Recordset& row, const nuvtools::RowColumn& column);
// Numbers: NULL and EMPTY give 0, as in every server (platform/tools/NumericValues.h).
using nuvtools::LongValue;
using nuvtools::ShortValue;
// A project id as the readers take it: a 4-byte integer, any other value 0.
int32_t ProjectIdValue(const ado::Recordset& row, std::string_view column);

// Whether `rows` holds a row (it is not before its first and after its last at once).
bool HasAnyRow(const ado::Recordset& rows);
// Moves `rows` to its first row whose `column` holds `id`; false when none does.
bool FindFirst(ado::Recordset& rows, std::string_view column, int32_t id);

// Writes `text` into a text column, cut to the column's width: a text joined from several
// master columns may be longer than the one column that shows it.
void SetText(ado::Recordset& target, std::string_view column, std::string_view text);
// Writes the master row's `masterColumn` into the target's `column`, a text cut as SetText does.
void CopyMasterValue(ado::Recordset& target, std::string_view column, const ado::Recordset& master,
                     std::string_view masterColumn);

}  // namespace nuvndfregist
