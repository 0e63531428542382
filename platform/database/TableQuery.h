// A query on one catalogue table, built from conditions instead of SQL text: the way data
// components read and delete rows without knowing the backend's SQL. Column names are checked
// against the catalogue before they reach the text (an unknown name throws, never lands in SQL);
// values are always bound parameters, converted to the column's type.
//
//   TableQuery query(catalogue.Table(2004));
//   query.Where("NDfNHedID", com::Variant(id)).OrderBy("NDfEda");
//   ado::RecordsetPtr lines = query.Open(session);
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/database/ReadCache.h"
#include "platform/database/Statement.h"

namespace database {

class Session;
struct Column;
struct TableDefinition;

class TableQuery {
 public:
  enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

  // `table` must outlive the query (catalogue definitions live for the process).
  explicit TableQuery(const TableDefinition& table);

  // Conditions are joined with AND. A NULL value matches NULL with Equal and non-NULL with
  // NotEqual. Unknown columns throw DatabaseError (Schema).
  TableQuery& Where(std::string_view column, Op op, com::Variant value);
  TableQuery& Where(std::string_view column, com::Variant value) {
    return Where(column, Op::Equal, std::move(value));
  }
  // from <= column <= to.
  TableQuery& Between(std::string_view column, com::Variant from, com::Variant to);
  TableQuery& OrderBy(std::string_view column, bool descending = false);

  // SELECT of every column of the table, ready to step. With `lockRows`, rows read to be
  // rewritten, locked to the end of the transaction where other writers could change them in
  // between (Session::LocksReadRows).
  Statement Prepare(Session& session, bool lockRows = false) const;
  // The matching rows in a new recordset of the table's layout. Inside a transaction, rows read
  // to be read are kept for the transaction's later reads of the same rows (ReadCache.h).
  ado::RecordsetPtr Open(Session& session, bool lockRows = false) const;
  // Number of matching rows (from the rows kept when the transaction has read them).
  int64_t Count(Session& session) const;
  // Deletes the matching rows; returns how many.
  int64_t Delete(Session& session) const;

  // One column's new value for Update.
  struct Assignment {
    std::string_view column;
    const com::Variant& value;
  };
  // Sets the columns on every matching row in one statement, each value bound and converted to
  // its column's type; returns how many rows changed. Unknown columns throw as Where does.
  int64_t Update(Session& session, std::span<const Assignment> sets) const;

 private:
  struct Condition {
    const Column* column;
    Op op;
    com::Variant value;
  };
  struct Order {
    const Column* column;
    bool descending;
  };

  const Column& ColumnNamed(std::string_view name) const;
  // What names the rows the query reads, for the session's kept reads; nullopt when a value
  // does not fit its column or the table is not the catalogue's.
  std::optional<ReadKey> KeyOfRows() const;
  // " WHERE ..." (or "") with parameters numbered from 1, and the values to bind in order.
  std::string WhereClause(const Session& session, std::vector<const Condition*>& bound) const;
  Statement PrepareWith(Session& session, const std::string& head, bool ordered,
                        bool lock = false) const;

  const TableDefinition& table_;
  std::vector<Condition> conditions_;
  std::vector<Order> order_;
};

}  // namespace database
