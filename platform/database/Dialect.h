// The SQL text a backend speaks. Everything outside platform/database builds statements through
// this interface (or through TableWriter / TableQuery), so a second backend only adds a Dialect,
// a Connection and a Cursor.
//
// Identifiers given to a dialect are catalogue names or names checked against the catalogue;
// values never become SQL text, they are bound as parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace database {

struct Column;
struct TableDefinition;

class Dialect {
 public:
  virtual ~Dialect() = default;

  // "name" quoted as an identifier (quotes inside doubled).
  virtual std::string QuoteIdentifier(std::string_view name) const = 0;
  // The text of the 1-based parameter `index` ("?" / "$1").
  virtual std::string Parameter(int index) const = 0;
  // A list of integers passed as one parameter, for "column IN (<IntegerList>)": the text
  // inside the parentheses, reading the 1-based parameter `index`, and the value (text) to bind
  // to it. Compiling it costs the same for any length of list, and running it grows with the
  // list as an index lookup per value; a list of one parameter per value would make the
  // statement's text, and its compiling, grow with every value.
  virtual std::string IntegerList(int index) const = 0;
  virtual std::string IntegerListValue(std::span<const int64_t> values) const = 0;
  // Every column of the table, quoted, in catalogue order and separated by ", " (a SELECT
  // list). The reference stays valid as long as the dialect.
  const std::string& ColumnList(const TableDefinition& table) const;
  // The column type as the backend declares it, from the T-SQL name.
  virtual std::string ColumnDeclaration(const TableDefinition& table, size_t column) const = 0;
  // CREATE TABLE / CREATE INDEX statements for the table, each a no-op when the object exists.
  virtual std::vector<std::string> CreateTable(const TableDefinition& table) const = 0;
  // What ends a SELECT that locks the rows it reads until the transaction ends (" FOR UPDATE"),
  // or "" where writers run one at a time and reads need no lock.
  virtual std::string_view LockRowsClause() const { return {}; }
  // Whether a WITH clause may hold an INSERT, UPDATE or DELETE whose RETURNING rows the rest of
  // the statement reads (two writes in one round trip).
  virtual bool WritesInWith() const { return false; }
  // Whether a statement that fails inside a transaction is undone by itself and the transaction
  // goes on as before it (SQLite backs out the failing statement). Where it is not (PostgreSQL
  // aborts the transaction), a step that must fail alone needs a savepoint even for one statement.
  virtual bool UndoesAFailedStatement() const { return false; }
  // Whether arithmetic on integer columns fails its statement when the result leaves the
  // column's type (PostgreSQL). SQLite gives a sum too large for 64 bits as a floating-point
  // number and stores any integer in any column, so a running total there is kept within its
  // column's range by the statement that adds to it (PendingIncrements.cpp).
  virtual bool RefusesIntegerOverflow() const { return false; }
  // A query answering the id the next insert of `table` (which has an identity column) would
  // take where writers run one at a time, so that a transaction holding the write lock may hand
  // out the ids of rows it inserts later; "" where ids come from a sequence shared by writers
  // running side by side.
  virtual std::string NextIdQuery(const TableDefinition& /*table*/) const { return {}; }
  // Whether an INSERT ... SELECT whose SELECT reads the table it inserts into first copies what
  // it selects into a table of its own, made and dropped on every run (SQLite, so that it never
  // reads what it inserts), where one row of VALUES goes in directly.
  virtual bool InsertSelectsThroughACopy() const { return false; }
  // An INSERT of the given columns (in order, parameters 1..n).
  virtual std::string Insert(const TableDefinition& table,
                             const std::vector<std::string>& columns) const = 0;
  // Insert of the table's columns marked in `included` (one mark per column, in catalogue order),
  // built once per table and set of columns: a writer inserting rows one statement at a time
  // would build the same text for every row. The reference stays valid as long as the dialect
  // (for a table not the catalogue's own, until the next such call).
  const std::string& InsertFor(const TableDefinition& table,
                               const std::vector<bool>& included) const;
  // An INSERT of `rows` rows of the given columns (parameters 1..n for the first row, n+1..2n
  // for the second, ...) that answers the new id of each row (the ids a sequence hands out in
  // row order, answered in no promised order), where InsertsRowsTogether; else rows are
  // inserted one at a time (Insert). `columns` is not empty and never holds the id column.
  virtual bool InsertsRowsTogether() const { return false; }
  // An INSERT of `rows` rows of the table's columns marked in `included` (as InsertFor, the
  // parameters row by row), that answers nothing; built once per table, set of columns and count
  // of rows, the reference valid as InsertFor's. REQUIRES: some column marked.
  const std::string& InsertRowsFor(const TableDefinition& table, const std::vector<bool>& included,
                                   size_t rows) const;
  // Parameter `index` standing for a value of `column`, where the statement gives the database
  // nothing to infer its type from (a row of a VALUES list).
  virtual std::string ParameterOf(int index, const Column& /*column*/) const {
    return Parameter(index);
  }
  // Whether a parameter written "?" takes the number after the one before it (SQLite): the
  // multi-row texts below, whose parameters all come in order from 1, are written so, as a
  // numbered parameter costs its compiling a look through the numbers seen before it, which for
  // the thousands of a multi-row text cost more than the rows' writing.
  virtual bool NumbersParametersInTurn() const { return false; }
  // An UPDATE of `rows` rows of `table` in one statement: each row the keys name takes its own
  // values of the columns `sets` (parameters row by row, the keys first, then the sets, in the
  // order given). Both lists are not empty; the keys are the table's. Built once per table, set
  // of columns and count of rows, the reference valid as InsertFor's.
  const std::string& UpdateRows(const TableDefinition& table,
                                const std::vector<const Column*>& keys,
                                const std::vector<const Column*>& sets, size_t rows) const;
  virtual std::string InsertRows(const TableDefinition& /*table*/,
                                 const std::vector<std::string>& /*columns*/,
                                 size_t /*rows*/) const {
    return {};
  }
  // InsertRows of the table's columns marked in `included` (as InsertFor), built once per table,
  // set of columns and count of rows: a slip's lines are inserted with the same text call after
  // call. The reference is valid as InsertFor's.
  const std::string& InsertRowsAnsweringIdsFor(const TableDefinition& table,
                                               const std::vector<bool>& included,
                                               size_t rows) const;

 protected:
  // `text` between two `quote`s, each `quote` inside it doubled.
  static std::string Quoted(std::string_view text, char quote);
  // The values separated by ",", between `open` and `close` ("[1,2]", "{1,2}").
  static std::string JoinedIntegers(std::span<const int64_t> values, char open, char close);
  // `marker` followed by the 1-based parameter `index` ("?1", "$1").
  static std::string NumberedParameter(char marker, int index);
  // "INSERT INTO <table> (<columns>) VALUES (<parameters 1..n>)", or "INSERT INTO <table>
  // DEFAULT VALUES" when there are no columns; the names quoted, the parameters as Parameter.
  std::string InsertText(const TableDefinition& table,
                         const std::vector<std::string>& columns) const;
  // "INSERT INTO <table> (<columns>) VALUES (<1..n>), (<n+1..2n>), ..." for `rows` rows.
  std::string InsertValuesText(const TableDefinition& table,
                               const std::vector<std::string>& columns, size_t rows) const;
  // CREATE TABLE (the columns as ColumnDeclaration gives them, the keys as the primary key unless
  // the table has an identity column) and its CREATE INDEX statements, each a no-op when the
  // object exists.
  std::vector<std::string> TableStatements(const TableDefinition& table) const;

 private:
  // Built on first use. A dialect belongs to one connection, and so to one thread at a time.
  mutable std::unordered_map<const TableDefinition*, std::string> columnLists_;
  struct KeptInsert {
    std::vector<bool> included;
    std::string text;
    size_t rows = 1;
  };
  using KeptInserts = std::unordered_map<const TableDefinition*, std::vector<KeptInsert>>;
  mutable KeptInserts inserts_;     // InsertFor
  mutable KeptInserts rowInserts_;  // InsertRowsFor
  mutable KeptInserts idInserts_;   // InsertRowsAnsweringIdsFor
  // The text `build` makes of the marked columns' names, kept in `kept` by table, marks and rows.
  using BuildFromNames = std::function<std::string(const std::vector<std::string>&)>;
  const std::string& Kept(KeptInserts& kept, const TableDefinition& table,
                          const std::vector<bool>& included, size_t rows,
                          const BuildFromNames& build) const;
  // The answer of InsertFor, InsertRowsFor or UpdateRows for a table not the catalogue's.
  mutable std::string unkeptInsert_;
  std::string UpdateRowsText(const TableDefinition& table, const std::vector<const Column*>& keys,
                             const std::vector<const Column*>& sets, size_t rows) const;
  struct KeptUpdate {
    std::vector<const Column*> keys;
    std::vector<const Column*> sets;
    size_t rows;
    std::string text;
  };
  mutable std::unordered_map<const TableDefinition*, std::vector<KeptUpdate>> rowUpdates_;
};

}  // namespace database
