// A statement on a PostgreSQL connection (Cursor). The text is checked by the server when it is
// prepared (one statement only); it runs when first stepped, with its parameters sent apart
// from the text, and its rows are read from the result in memory. A text the statement cache
// keeps is prepared on the server under a name of its own, parsed and planned once for the
// connection; any other runs as the connection's unnamed statement.
//
// The system writes parameters as SQLite does ("?" and "?N"); they become "$N" here, outside
// string literals, quoted identifiers and comments.
#pragma once

#include <libpq-fe.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Cursor.h"
#include "platform/database/PostgresLink.h"

namespace database {

class PostgresCursor : public Cursor {
 public:
  // Throws DatabaseError when the server refuses the text.
  static std::unique_ptr<PostgresCursor> Prepare(std::shared_ptr<PostgresLink> link,
                                                 std::string_view sql);
  ~PostgresCursor() override;
  PostgresCursor(const PostgresCursor&) = delete;
  PostgresCursor& operator=(const PostgresCursor&) = delete;

  // The text with "?" / "?N" written as "$N"; `count` is set to the number of parameters,
  // `secondStatement` to whether a statement follows the first.
  static std::string NumberParameters(std::string_view sql, int& count, bool& secondStatement);

  int ParameterCount() const override { return static_cast<int>(parameters_.size()); }
  void BindNull(int index) override;
  void BindInteger(int index, int64_t value) override;
  void BindReal(int index, double value) override;
  void BindText(int index, std::string_view utf8) override;

  bool Step() override;
  void RunAnswering(FirstValue answer) override;
  void Reset() override;
  void Rewind() override;

  int ColumnCount() const override;
  std::string ColumnName(int column) const override;
  std::optional<ColumnType> DeclaredType(int column) const override;
  Storage ColumnStorage(int column) const override;
  void RowCells(std::span<Cell> cells) const override;
  int64_t ColumnInteger(int column) const override;
  double ColumnReal(int column) const override;
  std::string ColumnText(int column) const override;

  std::string Sql() const override { return sql_; }

 private:
  PostgresCursor(std::shared_ptr<PostgresLink> link, std::string sql, std::string text,
                 std::string name, int parameters, bool holdsRows, bool writes, bool inserts);
  // Sends the statement's text to the server under `name` (the unnamed statement for "").
  void PrepareOnServer(const std::string& name) const;
  // Prepares the outdated statement under a fresh name and lets the old one go. When the
  // server refuses, the old one stays the cursor's, to be prepared anew at the next run.
  void PrepareAnew();
  std::optional<std::string>& Parameter(int index);
  // Runs the statement, or queues it to go with the commit (`answer` then called with the
  // commit's success).
  void Run(FirstValue answer = nullptr);
  // The result whose columns describe the statement: the rows once run, else a description.
  const PGresult* Shape() const;
  const char* Value(int column) const;

  std::shared_ptr<PostgresLink> link_;
  std::string sql_;      // as the caller wrote it, for messages
  std::string text_;     // as the server reads it
  std::string name_;     // the server's name of the prepared statement; "" for the unnamed one
  uint64_t number_;      // which cursor the connection's unnamed statement belongs to
  bool replan_ = false;  // the kept statement is outdated: prepare it anew before it runs
  // Set by the link when the statement, sent with a commit, was found outdated.
  std::shared_ptr<bool> stale_ = std::make_shared<bool>(false);
  bool holdsRows_;  // writes or locks rows (a query FOR UPDATE), which the transaction keeps
  bool writes_;     // anything but a query: reports the rows it changed
  bool inserts_;    // an INSERT, whose returned column is the new row's id
  std::vector<std::optional<std::string>> parameters_;
  PostgresLink::Result result_;
  mutable PostgresLink::Result description_;
  int row_ = -1;
};

}  // namespace database
