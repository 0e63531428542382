#include "platform/database/RecordsetLoader.h"

#include <vector>

#include "platform/ado/FieldLayout.h"
#include "platform/database/Names.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Statement.h"

namespace database {

namespace {

// Whether the statement's columns are the fields of `target` in order, by name without regard
// to case: a table's own columns meet its layout so (PostgreSQL answers them in lower case), and
// every value then goes to its place without a lookup.
bool SameInOrder(const std::vector<std::string_view>& columns, const ado::SharedFields& fields) {
  if (!fields || fields->size() != static_cast<int32_t>(columns.size()))
    return false;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (!SameName(fields->at(static_cast<int32_t>(i)).name, columns[i]))
      return false;
  }
  return true;
}

}  // namespace

int32_t RecordsetLoader::Append(Statement& rows, ado::Recordset& target) {
  const int32_t fieldCount = target.FieldCount();
  const auto fields = static_cast<size_t>(fieldCount);
  const ado::SharedFields layout = ado::FieldsOf(target);
  // A cached statement loading into the layout it loaded into before is known to match.
  bool inOrder = rows.MatchesLayout(layout);
  std::vector<std::pair<int, int32_t>> map;  // statement column -> field index
  if (!inOrder) {
    const std::vector<std::string_view> columns = rows.ColumnNames();
    if (SameInOrder(columns, layout)) {
      inOrder = true;
      rows.NoteMatchedLayout(layout);
    } else {
      for (size_t i = 0; i < columns.size(); ++i) {
        // A column's field is mostly at its own place, spelt in another case.
        const auto c = static_cast<int32_t>(i);
        const int32_t field = c < fieldCount && SameName(target.Field(c).name, columns[i])
                                  ? c
                                  : target.FieldIndex(columns[i]);
        if (field >= 0)
          map.emplace_back(c, field);
      }
      inOrder = map.size() == fields && columns.size() == fields;
      for (size_t i = 0; inOrder && i < map.size(); ++i)
        inOrder = map[i].second == static_cast<int32_t>(i);
    }
  }
  // Each value is read once into the row and moved into the recordset (AppendRow). When the
  // statement's columns are the fields in order, the whole row is read at once.
  // Read in order, each value is of its column's type: where those are the fields' types the
  // recordset need not look at them again.
  std::vector<com::Variant> row;
  int32_t count = 0;
  std::vector<com::VarType> madeAs;
  for (bool more = rows.Step(); more; more = rows.Step()) {
    if (inOrder) {
      if (count == 0)
        madeAs = rows.MadeTypes();
      row.clear();
      rows.ReadRow(row);
      target.AppendRowMadeAs(row, madeAs);
    } else {
      row.assign(fields, com::Variant::Null());
      for (const auto& [column, field] : map)
        row[static_cast<size_t>(field)] = rows.Get(column);
      target.AppendRow(row);
    }
    ++count;
  }
  if (target.RecordCount() > 0)
    target.MoveFirst();
  return count;
}

ado::RecordsetPtr RecordsetLoader::Load(Statement& rows, std::string_view layout) {
  ado::RecordsetPtr target = SchemaCatalogue::Instance().EmptyRecordset(layout);
  Append(rows, *target);
  return target;
}

ado::RecordsetPtr RecordsetLoader::Load(Statement& rows) {
  std::vector<ado::FieldInfo> fields;
  for (int c = 0; c < rows.ColumnCount(); ++c) {
    const std::optional<ColumnType> type = rows.TypeOf(c);
    if (type) {
      fields.push_back(SchemaCatalogue::Field(rows.ColumnName(c), *type));
    } else {
      fields.push_back({rows.ColumnName(c), ado::adVariant, 16, SchemaCatalogue::kFieldAttributes});
    }
  }
  ado::RecordsetPtr target = ado::MakeRecordset(fields);
  Append(rows, *target);
  return target;
}

}  // namespace database
