#include "platform/database/Cursor.h"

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
    columns_ = std::move(columns);
    described_ = true;
  }
  return columns_;
}

}  // namespace database
