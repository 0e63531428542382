#include "platform/database/RecordsetLoader.h"

#include <vector>

#include "platform/database/Names.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Statement.h"

namespace database {

int32_t RecordsetLoader::Append(Statement& rows, ado::Recordset& target) {
  std::vector<std::pair<int, int32_t>> map;  // statement column -> field index
  const int32_t fieldCount = target.FieldCount();
  const std::vector<std::string_view> names = rows.ColumnNames();
  for (size_t i = 0; i < names.size(); ++i) {
    // A table's own columns meet the fields of its layout in order: no lookup by name then.
    const auto c = static_cast<int32_t>(i);
    const int32_t field = c < fieldCount && SameName(target.Field(c).name, names[i])
                              ? c
                              : target.FieldIndex(names[i]);
    if (field >= 0)
      map.emplace_back(c, field);
  }
  // Each value is read once into the row and moved into the recordset (AppendRow). When the
  // statement's columns are the fields in order, the whole row is read at once.
  const auto fields = static_cast<size_t>(fieldCount);
  bool inOrder = map.size() == fields && names.size() == fields;
  for (size_t i = 0; inOrder && i < map.size(); ++i)
    inOrder = map[i].second == static_cast<int32_t>(i);
  std::vector<com::Variant> row;
  int32_t count = 0;
  for (bool more = rows.Step(); more; more = rows.Step()) {
    if (inOrder) {
      row.clear();
      rows.ReadRow(row);
    } else {
      row.assign(fields, com::Variant::Null());
      for (const auto& [column, field] : map)
        row[static_cast<size_t>(field)] = rows.Get(column);
    }
    target.AppendRow(row);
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
