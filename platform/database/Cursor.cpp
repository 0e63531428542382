/*
 * Holds the parts of a cursor that need no backend: each works through the virtual column reads
 * and binds, so a backend can override the bulk ones with something faster. Columns() caches
 * names, types and read types together, and drops the matched layout whenever they are rebuilt.
 * The bulk bind and the row read take the plain cases themselves and report what they leave to the
 * caller.
 */
#include "platform/database/Cursor.h"

#include <cctype>

#include "platform/database/SchemaCatalogue.h"

namespace database {

const std::vector<Cursor::ColumnDescription>& Cursor::Columns() const {
  const int count = ColumnCount();
  if (!described_ || columns_.size() != static_cast<size_t>(count)) {
    std::vector<ColumnDescription> columns;
    columns.reserve(static_cast<size_t>(count));
    for (int c = 0; c < count; ++c) {
      std::string name = ColumnName(c);
      std::optional<ColumnType> type = DeclaredType(c);
      if (!type)
        type = SchemaCatalogue::Instance().TypeOfName(name);
      columns.push_back({std::move(name), type});
    }
    std::vector<com::VarType> readTypes;
    readTypes.reserve(columns.size());
    for (const ColumnDescription& column : columns)
      readTypes.push_back(ReadTypeOf(column.type));
    // Built in locals first, so a lookup that throws leaves the earlier description whole.
    columns_ = std::move(columns);
    readTypes_ = std::move(readTypes);
    described_ = true;
    matchedLayout_.reset();
  }
  return columns_;
}

void Cursor::RunAnswering(FirstValue answer) {
  std::optional<std::string> value;
  // Step comes first because a column can be read only on a row; no row and a NULL both answer
  // nullopt.
  if (Step() && ColumnStorage(0) != Storage::Null)
    value = ColumnText(0);
  answer(std::move(value));
}

size_t Cursor::BindCellsInPlace(int first, std::span<const CellInPlace> cells) {
  for (size_t k = 0; k < cells.size(); ++k) {
    const com::Variant& value = *cells[k].value;
    const int index = first + static_cast<int>(k);
    const com::VarType vt = value.vt();
    if (vt != cells[k].target) {
      // Cells before k stay bound, so the caller converts cell k and goes on from there: with
      // first = 1 and a long for a text column as the third cell, 2 is returned and parameter 3 is
      // next.
      if (vt != com::VT_NULL && vt != com::VT_EMPTY)
        return k;
      BindNull(index);
      continue;
    }
    switch (vt) {
      case com::VT_BSTR:
        BindTextInPlace(index, value.bstr());
        break;
      case com::VT_I2:
        BindInteger(index, value.i2());
        break;
      case com::VT_I4:
        BindInteger(index, value.i4());
        break;
      case com::VT_CY:
        // The raw integer is what AppendInteger turns back with FromRaw, so money never passes
        // through a double.
        BindInteger(index, value.cy().raw());
        break;
      case com::VT_DATE:
        BindReal(index, value.date());
        break;
      default:
        return k;
    }
  }
  return cells.size();
}

void Cursor::RowStorage(std::span<Storage> storages) const {
  for (size_t c = 0; c < storages.size(); ++c)
    storages[c] = ColumnStorage(static_cast<int>(c));
}

void Cursor::RowCells(std::span<Cell> cells) const {
  for (size_t c = 0; c < cells.size(); ++c)
    cells[c] = Cell{ColumnStorage(static_cast<int>(c))};
}

void Cursor::AppendRow(std::span<const com::VarType> plan, std::vector<com::Variant>& into,
                       std::vector<int>& left) const {
  // Room for a row's cells, kept for the thread's next rows.
  thread_local std::vector<Cell> room;
  room.resize(plan.size());
  RowCells(room);
  for (size_t c = 0; c < plan.size(); ++c) {
    const Cell& cell = room[c];
    bool made = false;
    if (cell.storage == Storage::Null) {
      into.push_back(com::Variant::Null());
      continue;
    }
    // RowCells above holds no value, so without an override every non-NULL column ends in `left`.
    if (cell.held) {
      switch (cell.storage) {
        case Storage::Integer:
          made = AppendInteger(plan[c], cell.integer, into);
          break;
        case Storage::Real:
          made = AppendReal(plan[c], cell.real, into);
          break;
        default:
          made = TakesText(plan[c]);
          if (made)
            AppendText(cell.text, into);
      }
    }
    if (!made) {
      // The NULL keeps later values in position: 40000 planned as VT_I2 does not fit, so its slot
      // is filled here and the caller replaces it.
      into.push_back(com::Variant::Null());
      left.push_back(static_cast<int>(c));
    }
  }
}

size_t PastBlanksAndComments(std::string_view sql, size_t at, std::string_view also) {
  size_t i = at;
  while (i < sql.size()) {
    if (std::isspace(static_cast<unsigned char>(sql[i])) ||
        also.find(sql[i]) != std::string_view::npos) {
      ++i;
    } else if (sql.substr(i, 2) == "--") {
      const size_t end = sql.find('\n', i);
      i = end == std::string_view::npos ? sql.size() : end + 1;
    } else if (sql.substr(i, 2) == "/*") {
      const size_t end = sql.find("*/", i + 2);
      i = end == std::string_view::npos ? sql.size() : end + 2;
    } else {
      break;
    }
  }
  return i;
}

}  // namespace database
