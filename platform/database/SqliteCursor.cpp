/*
 * Compiles one SQL text, binds its parameters, steps it and hands out the values of the current
 * row. A cursor is bound, stepped until no row is left, then reset for new values or rewound to
 * run again with the same ones. Before SQLite runs anything, each step goes through the
 * transaction state shared with the connection, which may begin the transaction, take the write
 * lock or refuse. Column reads reuse value pointers found by an earlier look at the row, so step,
 * reset and rewind forget them first.
 */
#include "platform/database/SqliteCursor.h"

#include "platform/database/DatabaseError.h"
#include "platform/database/SqliteConnection.h"
#include "platform/database/SqliteTransactionState.h"

namespace database {
namespace {

bool OnlyBlanksOrComments(std::string_view s) {
  return PastBlanksAndComments(s, 0, ";") == s.size();
}

}  // namespace

std::unique_ptr<SqliteCursor> SqliteCursor::Prepare(
    sqlite3* db, std::string_view sql, std::shared_ptr<SqliteTransactionState> transaction) {
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    SqliteConnection::Throw(db, rc, "Cannot prepare \"" + std::string(sql) + "\"");
  }
  // The cursor owns the statement before the two checks below, so their throws finalize it too.
  std::unique_ptr<SqliteCursor> cursor(new SqliteCursor(db, stmt, std::move(transaction)));
  // SQLite reports success with a null statement for a text that is empty or holds only comments.
  if (stmt == nullptr) {
    throw DatabaseError(DatabaseErrorKind::Misuse, "No statement in \"" + std::string(sql) + "\"");
  }
  // For "SELECT 1; SELECT 2" the tail starts at offset 9, after the semicolon; the rest, " SELECT
  // 2", is more than blanks and is refused.
  const size_t used = static_cast<size_t>(tail - sql.data());
  if (!OnlyBlanksOrComments(sql.substr(used))) {
    throw DatabaseError(DatabaseErrorKind::Misuse,
                        "More than one statement in \"" + std::string(sql) + "\"");
  }
  return cursor;
}

void SqliteCursor::Check(int rc, std::string_view what) const {
  if (rc != SQLITE_OK) {
    SqliteConnection::Throw(db_, rc, std::string(what) + " (" + Sql() + ")");
  }
}

int SqliteCursor::ParameterCount() const {
  return sqlite3_bind_parameter_count(stmt_.get());
}

void SqliteCursor::BindNull(int index) {
  // Each bind keeps this order. With 300 stale parameters, binding 1 moves staleFrom_ to 2, while
  // binding 3 first sets all 300 to NULL before it binds. AfterBind runs only once the bind has
  // succeeded, so a parameter whose bind threw still counts as stale.
  BeforeBind(index);
  Check(sqlite3_bind_null(stmt_.get(), index), "Bind");
  AfterBind(index + 1);
}

void SqliteCursor::BindInteger(int index, int64_t value) {
  BeforeBind(index);
  Check(sqlite3_bind_int64(stmt_.get(), index, value), "Bind");
  AfterBind(index + 1);
}

void SqliteCursor::BindReal(int index, double value) {
  BeforeBind(index);
  Check(sqlite3_bind_double(stmt_.get(), index, value), "Bind");
  AfterBind(index + 1);
}

void SqliteCursor::BindText(int index, std::string_view utf8) {
  BeforeBind(index);
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go as soon as this
  // returns.
  Check(sqlite3_bind_text64(stmt_.get(), index, utf8.data(), utf8.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8),
        "Bind");
  AfterBind(index + 1);
}

void SqliteCursor::BindTextInPlace(int index, std::string_view utf8) {
  BeforeBind(index);
  // SQLITE_STATIC keeps only the pointer: the bytes must stay unchanged for every step that uses
  // this binding, also those after a Rewind.
  Check(
      sqlite3_bind_text64(stmt_.get(), index, utf8.data(), utf8.size(), SQLITE_STATIC, SQLITE_UTF8),
      "Bind");
  AfterBind(index + 1);
}

// Returns how many leading cells were bound. With I4 and BSTR as targets and two I4 values it
// returns 1: the first cell is bound, and the caller must deal with the second.
size_t SqliteCursor::BindCellsInPlace(int first, std::span<const CellInPlace> cells) {
  // Cursor::BindCellsInPlace with SQLite's binds called straight: every value of every row
  // written comes here.
  sqlite3_stmt* stmt = stmt_.get();
  // One check serves the whole run: the indexes follow each other, and AfterBind moves staleFrom_
  // past each one before the next is bound.
  BeforeBind(first);
  for (size_t k = 0; k < cells.size(); ++k) {
    const com::Variant& value = *cells[k].value;
    const int index = first + static_cast<int>(k);
    const com::VarType vt = value.vt();
    int rc = SQLITE_OK;
    if (vt != cells[k].target) {
      // Null and empty values bind as NULL whatever the target; another type that differs from its
      // target ends the run here.
      if (vt != com::VT_NULL && vt != com::VT_EMPTY)
        return k;
      rc = sqlite3_bind_null(stmt, index);
    } else {
      switch (vt) {
        case com::VT_BSTR: {
          const std::string_view text = value.bstr();
          rc = sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
          break;
        }
        case com::VT_I2:
          rc = sqlite3_bind_int64(stmt, index, value.i2());
          break;
        case com::VT_I4:
          rc = sqlite3_bind_int64(stmt, index, value.i4());
          break;
        case com::VT_CY:
          rc = sqlite3_bind_int64(stmt, index, value.cy().raw());
          break;
        case com::VT_DATE:
          rc = sqlite3_bind_double(stmt, index, value.date());
          break;
        default:
          return k;
      }
    }
    if (rc != SQLITE_OK)
      Check(rc, "Bind");
    AfterBind(index + 1);
  }
  return cells.size();
}

bool SqliteCursor::Step() {
  looked_ = -1;
  rowLooked_ = false;
  if (staleFrom_ > 0)
    ClearStale();
  const bool writes = sqlite3_stmt_readonly(stmt_.get()) == 0;
  // True only when a run starts, not when it goes on to its next row. Only then may the statement
  // take the lock on its snapshot, and the run is counted once.
  const bool first = sqlite3_stmt_busy(stmt_.get()) == 0;
  transaction_->BeforeStatement(writes, first);
  const bool onSnapshot = transaction_->takingLockOnSnapshot();
  if (first && transaction_->HoldsWriteLock())
    transaction_->RanHoldingLock(writes);
  int rc = sqlite3_step(stmt_.get());
  if (onSnapshot) {
    // The statement took the lock on the snapshot, or found it held or the snapshot overtaken:
    // then it runs again once the lock is taken anew, having written nothing.
    if ((rc & 0xff) == SQLITE_BUSY) {
      // The reset ends the failed run, so that the old transaction can be committed and a new one
      // begun; it keeps the bindings, so the second step uses the same values.
      sqlite3_reset(stmt_.get());
      transaction_->FallBackToNewTransaction();
      transaction_->RanHoldingLock(writes);
      rc = sqlite3_step(stmt_.get());
    } else {
      // Also reached when the step failed for another reason; if the lock was not taken, the
      // transaction goes back to reading ahead.
      transaction_->TookLockOnSnapshot();
      if (transaction_->HoldsWriteLock())
        transaction_->RanHoldingLock(writes);
    }
  }
  if (rc == SQLITE_ROW)
    return true;
  if (rc == SQLITE_DONE) {
    if (writes)
      transaction_->RanAlone();
    return false;
  }
  // Leave the statement reusable; the error stays with the connection for the message.
  std::string message = sqlite3_errmsg(db_);
  sqlite3_reset(stmt_.get());
  DatabaseError error(SqliteConnection::ErrorKind(rc, message), message + " (" + Sql() + ")");
  // A Busy or Conflict error is remembered here, so later statements of the transaction, and its
  // commit, throw it again.
  transaction_->Failed(error);
  throw error;
}

void SqliteCursor::Reset() {
  looked_ = -1;
  rowLooked_ = false;
  // The result of reset repeats the last step's error, which that step already reported.
  sqlite3_reset(stmt_.get());
  // At 256 parameters or more the old values stay bound and are only marked stale; at 255 they are
  // cleared at once.
  if (const int parameters = sqlite3_bind_parameter_count(stmt_.get());
      parameters >= kClearedLazily) {
    staleFrom_ = 1;
    parameters_ = parameters;
    return;
  }
  sqlite3_clear_bindings(stmt_.get());
}

// If 200 of 300 parameters were bound in turn, staleFrom_ is 201 and only 201 to 300 are set to
// NULL.
void SqliteCursor::ClearStale() {
  // After a reset no bind of a parameter in range fails.
  for (int p = staleFrom_; p <= parameters_; ++p)
    sqlite3_bind_null(stmt_.get(), p);
  staleFrom_ = 0;
}

// Unlike Reset this keeps the bindings, so the next step runs the statement from its start with
// the same values.
void SqliteCursor::Rewind() {
  looked_ = -1;
  rowLooked_ = false;
  sqlite3_reset(stmt_.get());
}

int SqliteCursor::ColumnCount() const {
  return sqlite3_column_count(stmt_.get());
}

std::string SqliteCursor::ColumnName(int column) const {
  const char* name = sqlite3_column_name(stmt_.get(), column);
  return name != nullptr ? name : "";
}

std::optional<ColumnType> SqliteCursor::DeclaredType(int column) const {
  const char* declared = sqlite3_column_decltype(stmt_.get(), column);
  // SQLite has a declared type only for a result that is a table's column; an expression such as
  // count(*) has none.
  if (declared == nullptr)
    return std::nullopt;
  return ColumnType::Parse(declared);
}

namespace {

Storage StorageOf(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      return Storage::Integer;
    case SQLITE_FLOAT:
      return Storage::Real;
    case SQLITE_NULL:
      return Storage::Null;
    default:  // text; a blob is read as its bytes
      return Storage::Text;
  }
}

}  // namespace

Storage SqliteCursor::ColumnStorage(int column) const {
  lookedValue_ = sqlite3_column_value(stmt_.get(), column);
  looked_ = column;
  return StorageOf(lookedValue_);
}

void SqliteCursor::RowStorage(std::span<Storage> storages) const {
  // The size also limits what Looked answers from this row: a column beyond it is read from the
  // statement.
  rowValues_.resize(storages.size());
  sqlite3_stmt* stmt = stmt_.get();
  for (size_t c = 0; c < storages.size(); ++c) {
    sqlite3_value* value = sqlite3_column_value(stmt, static_cast<int>(c));
    rowValues_[c] = value;
    storages[c] = StorageOf(value);
  }
  rowLooked_ = true;
}

// Adds exactly one value per planned column and clears neither vector. If the second of three
// columns does not fit its planned type, three values are added, the second Null, and left gains
// 1, the column's index and not its place in into.
void SqliteCursor::AppendRow(std::span<const com::VarType> plan, std::vector<com::Variant>& into,
                             std::vector<int>& left) const {
  // Each value made straight from SQLite's, with one look at it: this is the read of every value
  // a query answers.
  sqlite3_stmt* stmt = stmt_.get();
  for (size_t c = 0; c < plan.size(); ++c) {
    sqlite3_value* value = sqlite3_column_value(stmt, static_cast<int>(c));
    bool made = false;
    switch (sqlite3_value_type(value)) {
      case SQLITE_NULL:
        into.push_back(com::Variant::Null());
        // Skips the check below, so a stored NULL is not listed in left.
        continue;
      case SQLITE_INTEGER:
        made = AppendInteger(plan[c], sqlite3_value_int64(value), into);
        break;
      case SQLITE_FLOAT:
        made = AppendReal(plan[c], sqlite3_value_double(value), into);
        break;
      default:  // text; a blob is read as its bytes
        made = TakesText(plan[c]);
        if (made) {
          // The text first, then its length: reading the text may convert the value to it.
          const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
          const int bytes = sqlite3_value_bytes(value);
          AppendText(text != nullptr ? std::string_view(text, static_cast<size_t>(bytes))
                                     : std::string_view(),
                     into);
        }
    }
    if (!made) {
      // Keeps the later columns in their places. It relies on AppendInteger and AppendReal adding
      // nothing when they return false.
      into.push_back(com::Variant::Null());
      left.push_back(static_cast<int>(c));
    }
  }
}

int64_t SqliteCursor::ColumnInteger(int column) const {
  if (sqlite3_value* value = Looked(column))
    return sqlite3_value_int64(value);
  return sqlite3_column_int64(stmt_.get(), column);
}

double SqliteCursor::ColumnReal(int column) const {
  if (sqlite3_value* value = Looked(column))
    return sqlite3_value_double(value);
  return sqlite3_column_double(stmt_.get(), column);
}

std::string SqliteCursor::ColumnText(int column) const {
  sqlite3_value* value = Looked(column);
  if (value == nullptr)
    value = sqlite3_column_value(stmt_.get(), column);
  // The text first, then its length: reading the text may convert the value to it.
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  const int bytes = sqlite3_value_bytes(value);
  // The explicit length keeps zero bytes inside the text. NULL reads as an empty string, so only
  // ColumnStorage tells the two apart.
  return text != nullptr ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

std::string SqliteCursor::Sql() const {
  // This is the text as prepared, with its parameter marks, so error messages built from it do not
  // show the bound values.
  const char* sql = sqlite3_sql(stmt_.get());
  return sql != nullptr ? sql : "";
}

}  // namespace database
