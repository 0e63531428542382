// The catalogue types of PostgreSQL table columns (PostgresDialect.h names them), as a read
// needs them to tell money from a plain bigint and a date from a float. Read from the server's
// catalogue once per process and database: one query for every table of the session's schema,
// and one more for each table seen later (made since, or in another schema). Table oids are the
// database's own, so the facts are kept per database (the connection string).
#pragma once

#include <libpq-fe.h>

#include <optional>
#include <string>

#include "platform/database/ColumnType.h"

namespace database {

class PostgresColumnTypes {
 public:
  // The type of column `column` (1-based) of table `table` on the database `conn` is connected
  // to (`database` names it); nullopt for a type the catalogue has no name for. Throws
  // DatabaseError when the catalogue cannot be read.
  static std::optional<ColumnType> Of(PGconn* conn, const std::string& database, Oid table,
                                      int column);
};

}  // namespace database
