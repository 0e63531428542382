#include "platform/database/RecordsetLoader.h"

#include <vector>

#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Statement.h"

namespace database {

int32_t RecordsetLoader::Append(Statement& rows, ado::Recordset& target) {
  std::vector<std::pair<int, int32_t>> map;  // statement column -> field index
  for (int c = 0; c < rows.ColumnCount(); ++c) {
    const int32_t field = target.FieldIndex(rows.ColumnName(c));
    if (field >= 0)
      map.emplace_back(c, field);
  }
  // Each value is read once into the row and moved into the recordset (AppendRow).
  const auto fields = static_cast<size_t>(target.FieldCount());
  std::vector<com::Variant> row;
  int32_t count = 0;
  for (bool more = rows.Step(); more; more = rows.Step()) {
    row.assign(fields, com::Variant::Null());
    for (const auto& [column, field] : map)
      row[static_cast<size_t>(field)] = rows.Get(column);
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
