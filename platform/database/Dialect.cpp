#include "platform/database/Dialect.h"

#include "platform/database/SchemaCatalogue.h"

namespace database {

const std::string& Dialect::ColumnList(const TableDefinition& table) const {
  std::string& list = columnLists_[&table];
  if (list.empty()) {
    for (size_t i = 0; i < table.columns.size(); ++i) {
      if (i > 0)
        list += ", ";
      list += QuoteIdentifier(table.columns[i].name);
    }
  }
  return list;
}

}  // namespace database
