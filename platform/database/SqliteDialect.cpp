#include "platform/database/SqliteDialect.h"

#include "platform/database/Names.h"
#include "platform/database/SchemaCatalogue.h"

namespace database {

std::string SqliteDialect::QuoteIdentifier(std::string_view name) const {
  return Quoted(name, '"');
}

std::string SqliteDialect::NextIdQuery(const TableDefinition& table) const {
  // AUTOINCREMENT gives the row above both the largest id stored and the largest ever handed
  // out (sqlite_sequence); a row inserted under a larger id moves the sequence on.
  return "SELECT max(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = " +
         Quoted(table.name, '\'') + "), 0), COALESCE((SELECT max(" +
         QuoteIdentifier(table.identity) + ") FROM " + QuoteIdentifier(table.name) + "), 0)) + 1";
}

std::string SqliteDialect::Parameter(int index) const {
  return NumberedParameter('?', index);
}

std::string SqliteDialect::IntegerList(int index) const {
  return "SELECT value FROM json_each(" + Parameter(index) + ")";
}

std::string SqliteDialect::IntegerListValue(std::span<const int64_t> values) const {
  return JoinedIntegers(values, '[', ']');
}

std::string SqliteDialect::ColumnDeclaration(const TableDefinition& table, size_t column) const {
  const Column& c = table.columns.at(column);
  if (!table.identity.empty() && SameName(c.name, table.identity)) {
    return "INTEGER PRIMARY KEY AUTOINCREMENT";
  }
  // Texts compare as the database the system was written for compares them: trailing blanks
  // do not count, so a code typed with a blank after it is the same code (and a key with a
  // blank after it is the same key). Letter case counts: SQLite folds only ASCII, and a
  // collation of our own would make the file unreadable to every other tool.
  if (c.type.type == SqlType::NVarChar)
    return c.type.ToTSql() + " COLLATE RTRIM";
  return c.type.ToTSql();
}

std::vector<std::string> SqliteDialect::CreateTable(const TableDefinition& table) const {
  return TableStatements(table);
}

std::string SqliteDialect::Insert(const TableDefinition& table,
                                  const std::vector<std::string>& columns) const {
  return InsertText(table, columns);
}

}  // namespace database
