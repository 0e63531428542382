// SQLite's SQL. Columns are declared with their T-SQL type names: SQLite accepts any name, gives
// each the storage affinity its name implies (int and smallint integer, money and datetime
// numeric, float real, nvarchar text), and reports the name back as the declared type, which is
// how a read knows a column's catalogue type. An id column is INTEGER PRIMARY KEY AUTOINCREMENT,
// so an id is never handed out twice, not even the id of a deleted last row: slips refer to
// each other by id.
#pragma once

#include "platform/database/Dialect.h"

namespace database {

class SqliteDialect : public Dialect {
 public:
  std::string QuoteIdentifier(std::string_view name) const override;
  std::string Parameter(int index) const override;
  // The list is a JSON array read by json_each: "SELECT value FROM json_each(?1)", "[1,2,3]".
  std::string IntegerList(int index) const override;
  std::string IntegerListValue(std::span<const int64_t> values) const override;
  std::string ColumnDeclaration(const TableDefinition& table, size_t column) const override;
  std::vector<std::string> CreateTable(const TableDefinition& table) const override;
  std::string Insert(const TableDefinition& table,
                     const std::vector<std::string>& columns) const override;
  bool UndoesAFailedStatement() const override { return true; }
  std::string NextIdQuery(const TableDefinition& table) const override;
  bool NumbersParametersInTurn() const override { return true; }
  bool InsertSelectsThroughACopy() const override { return true; }
};

}  // namespace database
