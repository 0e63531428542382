/*
 * Answers which declared type a table column has, from a process-wide cache filled out of the
 * server's catalogue. A lookup goes to the one Catalogue, which under its mutex picks the
 * database's tables, loads the whole schema while it knows none, and asks for a single table when
 * that one is missing. Read runs the query on the caller's connection, and Load turns its rows
 * into vectors indexed by column number. A type that TypeNamed does not list comes back as
 * nullopt.
 */
#include "platform/database/PostgresColumnTypes.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/database/DatabaseError.h"
#include "platform/database/PostgresLibrary.h"
#include "platform/database/PostgresLink.h"

namespace database {
namespace {

using Columns = std::vector<std::optional<ColumnType>>;  // by column number, 0 unused

using Result = PostgresLink::Result;

// One row of the catalogue queries: table oid, column number, type name, formatted type.
constexpr char kColumnsOfSchema[] =
    "SELECT a.attrelid, a.attnum, t.typname, format_type(a.atttypid, a.atttypmod) "
    "FROM pg_attribute a JOIN pg_type t ON t.oid = a.atttypid "
    "JOIN pg_class c ON c.oid = a.attrelid "
    "WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind IN ('r', 'v', 'p') "
    "AND a.attnum > 0";
// Without a filter on schema or kind of relation, so that a temporary table or one in another
// schema is found too.
constexpr char kColumnsOfTable[] =
    "SELECT a.attrelid, a.attnum, t.typname, format_type(a.atttypid, a.atttypmod) "
    "FROM pg_attribute a JOIN pg_type t ON t.oid = a.atttypid "
    "WHERE a.attrelid = $1::oid AND a.attnum > 0";

std::optional<ColumnType> TypeNamed(std::string_view name, std::string_view formatted) {
  if (name == "nuvo_money")
    return ColumnType::Money();
  if (name == "nuvo_datetime")
    return ColumnType::DateTime();
  if (name == "int2")
    return ColumnType::SmallInt();
  if (name == "int4")
    return ColumnType::Int();
  if (name == "float8")
    return ColumnType::Float();
  if (name == "varchar") {
    // "character varying(40)"
    const size_t open = formatted.find('(');
    // Stays 0 for a varchar declared without a length, whose formatted type has no bracket. For
    // "character varying(40)" open is 17, and from_chars reads 40 and stops at the closing
    // bracket.
    int32_t size = 0;
    if (open != std::string_view::npos)
      std::from_chars(formatted.data() + open + 1, formatted.data() + formatted.size(), size);
    return ColumnType::NVarChar(size);
  }
  // A plain int8 ends here too. Money is told from it by the domain's name, which pg_attribute
  // keeps where a query result reports only the base type.
  return std::nullopt;
}

class Catalogue {
 public:
  static Catalogue& Instance() {
    static Catalogue catalogue;
    return catalogue;
  }

  std::optional<ColumnType> Of(PGconn* conn, const std::string& database, Oid table, int column) {
    // Held during the queries as well, so threads asking at once for a database not yet read wait
    // for one load instead of each running it.
    const std::lock_guard<std::mutex> lock(mutex_);
    auto& tables = databases_[database];
    if (tables.empty())
      Load(tables, Read(conn, kColumnsOfSchema, nullptr));
    auto found = tables.find(table);
    if (found == tables.end()) {
      const std::string oid = std::to_string(table);
      const Result rows = Read(conn, kColumnsOfTable, oid.c_str());
      // Nothing is stored for the table in this case, so a later call asks the server again.
      if (!rows)
        return std::nullopt;
      Load(tables, rows);
      found = tables.try_emplace(table).first;  // a table without columns is not asked again
    }
    const Columns& columns = found->second;
    // libpq numbers a result column 0 when it is no plain table column, and system columns have
    // negative numbers.
    if (column <= 0 || static_cast<size_t>(column) >= columns.size())
      return std::nullopt;
    return columns[static_cast<size_t>(column)];
  }

 private:
  static Result Read(PGconn* conn, const char* sql, const char* oid) {
    // Inside a transaction the server has rolled back nothing can be read; the caller reads the
    // value by its storage then.
    if (Pq().transactionStatus(conn) == PQTRANS_INERROR)
      return nullptr;
    const char* values[] = {oid};
    Result result(
        Pq().execParams(conn, sql, oid != nullptr ? 1 : 0, nullptr, values, nullptr, nullptr, 0));
    if (Pq().resultStatus(result.get()) != PGRES_TUPLES_OK) {
      throw DatabaseError(DatabaseErrorKind::Other,
                          std::string("Reading the column types: ") + Pq().errorMessage(conn));
    }
    return result;
  }

  static void Load(std::map<Oid, Columns>& tables, const Result& rows) {
    if (!rows)
      return;
    for (int r = 0; r < Pq().ntuples(rows.get()); ++r) {
      const Oid table =
          static_cast<Oid>(std::strtoul(Pq().getvalue(rows.get(), r, 0), nullptr, 10));
      const int column = std::atoi(Pq().getvalue(rows.get(), r, 1));
      Columns& columns = tables[table];
      // Rows come in no set order, and dropped columns are absent because their type oid matches
      // no type. If column 3 arrives first the vector grows to four slots, and slots never filled
      // stay nullopt.
      if (columns.size() <= static_cast<size_t>(column))
        columns.resize(static_cast<size_t>(column) + 1);
      columns[static_cast<size_t>(column)] =
          TypeNamed(Pq().getvalue(rows.get(), r, 2), Pq().getvalue(rows.get(), r, 3));
    }
  }

  std::mutex mutex_;
  std::map<std::string, std::map<Oid, Columns>> databases_;  // guarded by mutex_
};

}  // namespace

std::optional<ColumnType> PostgresColumnTypes::Of(PGconn* conn, const std::string& database,
                                                  Oid table, int column) {
  return Catalogue::Instance().Of(conn, database, table, column);
}

}  // namespace database
