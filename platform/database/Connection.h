// One open connection of a backend. A connection belongs to one thread at a time (Session).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace database {

class Cursor;
class Dialect;

class Connection {
 public:
  virtual ~Connection() = default;

  virtual const Dialect& dialect() const = 0;
  // Where the connection points (the database file), for messages.
  virtual const std::string& location() const = 0;

  // Throws DatabaseError when the text does not compile.
  virtual std::unique_ptr<Cursor> Prepare(std::string_view sql) = 0;

  // Transaction control. Begin takes the write lock at once (see SqliteConnection);
  // savepoints nest inside a transaction by level (1 is the first inside it).
  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual void BeginSavepoint(int level) = 0;
  virtual void ReleaseSavepoint(int level) = 0;
  virtual void RollbackToSavepoint(int level) = 0;

  // Rows changed by the last INSERT, UPDATE or DELETE.
  virtual int64_t ChangedRows() const = 0;
  // The id the database gave the row of the last INSERT into a table with an id column.
  virtual int64_t LastInsertId() const = 0;
};

}  // namespace database
