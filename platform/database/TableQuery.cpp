/*
 * Turns a list of conditions and an order into SQL for one table, and runs it through the session.
 * Names are resolved to catalogue columns as the query is built; the text is written only when a
 * statement is prepared. WhereClause writes the conditions and lists those that need a parameter,
 * and the caller must bind them in that list's order. Reading, counting and deleting share
 * PrepareWith, while Update assembles its own text. Open and Count first turn to the rows the
 * session has kept, where there are any.
 */
#include "platform/database/TableQuery.h"

#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"

namespace database {
namespace {

std::string_view OperatorText(TableQuery::Op op) {
  switch (op) {
    case TableQuery::Op::Equal:
      return " = ";
    case TableQuery::Op::NotEqual:
      return " <> ";
    case TableQuery::Op::Less:
      return " < ";
    case TableQuery::Op::LessOrEqual:
      return " <= ";
    case TableQuery::Op::Greater:
      return " > ";
    case TableQuery::Op::GreaterOrEqual:
      return " >= ";
  }
  return " = ";
}

}  // namespace

// Only a reference to the table is kept, and the check here means that no later method meets a
// layout without stored rows.
TableQuery::TableQuery(const TableDefinition& table) : table_(table) {
  if (!table.stored) {
    throw DatabaseError(DatabaseErrorKind::Schema,
                        "\"" + table.name + "\" is a layout, not a table");
  }
}

// The reference points into the table definition, which is why conditions and orders can hold
// plain column pointers.
const Column& TableQuery::ColumnNamed(std::string_view name) const {
  const Column* column = table_.FindColumn(name);
  if (column == nullptr) {
    throw DatabaseError(DatabaseErrorKind::Schema,
                        "No column \"" + std::string(name) + "\" in table " + table_.name);
  }
  return *column;
}

TableQuery& TableQuery::Where(std::string_view column, Op op, com::Variant value) {
  // An unknown name throws before anything is added, leaving the query as it was.
  conditions_.push_back({&ColumnNamed(column), op, std::move(value)});
  return *this;
}

TableQuery& TableQuery::Between(std::string_view column, com::Variant from, com::Variant to) {
  Where(column, Op::GreaterOrEqual, std::move(from));
  return Where(column, Op::LessOrEqual, std::move(to));
}

TableQuery& TableQuery::OrderBy(std::string_view column, bool descending) {
  order_.push_back({&ColumnNamed(column), descending});
  return *this;
}

// Adds to `bound` the conditions that take a parameter, as pointers into conditions_, so the query
// must not change until they are bound. With a = 7, b NULL and c = 9, all Equal, the text compares
// a with parameter 1, tests b with IS NULL and compares c with parameter 2.
std::string TableQuery::WhereClause(const Session& session,
                                    std::vector<const Condition*>& bound) const {
  const Dialect& dialect = session.dialect();
  std::string sql;
  for (const Condition& c : conditions_) {
    sql += sql.empty() ? " WHERE " : " AND ";
    sql += dialect.QuoteIdentifier(c.column->name);
    const bool isNull = c.value.IsNull() || c.value.IsEmpty();
    // In SQL a comparison with NULL is never true, so these two operators need their own forms. A
    // NULL under Less or the others is still bound, and then matches no row.
    if (isNull && c.op == Op::Equal) {
      sql += " IS NULL";
    } else if (isNull && c.op == Op::NotEqual) {
      sql += " IS NOT NULL";
    } else {
      bound.push_back(&c);
      // The condition is already in the list, so its size is the 1-based parameter number.
      sql += std::string(OperatorText(c.op)) + dialect.Parameter(static_cast<int>(bound.size()));
    }
  }
  return sql;
}

Statement TableQuery::PrepareWith(Session& session, const std::string& head, bool ordered,
                                  bool lock) const {
  // Done before the statement is run, so that conditions and results see the increments applied.
  session.SettleIncrements(table_);
  const Dialect& dialect = session.dialect();
  std::vector<const Condition*> bound;
  std::string sql = head + WhereClause(session, bound);
  if (ordered) {
    for (size_t i = 0; i < order_.size(); ++i) {
      sql += i == 0 ? " ORDER BY " : ", ";
      sql += dialect.QuoteIdentifier(order_[i].column->name);
      if (order_[i].descending)
        sql += " DESC";
    }
  }
  // The locking clause has to follow ORDER BY, so it is added last.
  if (lock)
    sql += dialect.LockRowsClause();
  Statement statement = session.Prepare(sql);
  for (size_t i = 0; i < bound.size(); ++i) {
    statement.Bind(static_cast<int>(i) + 1, bound[i]->value, bound[i]->column->type);
  }
  return statement;
}

Statement TableQuery::Prepare(Session& session, bool lockRows) const {
  // Told to the session before any statement is prepared, whether or not the session then asks for
  // a locking clause.
  if (lockRows)
    session.BeforeReadToRewrite();
  const Dialect& dialect = session.dialect();
  const std::string head =
      "SELECT " + dialect.ColumnList(table_) + " FROM " + dialect.QuoteIdentifier(table_.name);
  return PrepareWith(session, head, true, lockRows && session.LocksReadRows());
}

std::optional<ReadKey> TableQuery::KeyOfRows() const {
  if (!SchemaCatalogue::Instance().Holds(table_))
    return std::nullopt;
  ReadKey key(table_);
  for (const Condition& c : conditions_) {
    // The cast goes by number, so both enums must list their operators in the same order.
    if (!key.Compare(*c.column, false, static_cast<ReadKey::Op>(c.op), c.value))
      return std::nullopt;
  }
  for (const Order& o : order_)
    key.OrderBy(*o.column, o.descending);
  return key;
}

ado::RecordsetPtr TableQuery::Open(Session& session, bool lockRows) const {
  // A read that locks must reach the database, so it passes over the kept rows and gets no key.
  ReadCache* kept = lockRows ? nullptr : session.KeptReads();
  std::optional<ReadKey> key;
  if (kept != nullptr) {
    session.SettleIncrements(table_);  // what is kept for the commit is read with the rows
    key = KeyOfRows();
  }
  // Preparing sits in the lambda, so no SQL is built unless ReadThroughKept calls it.
  return ReadThroughKept(
      kept, std::move(key), [&] { return Prepare(session, lockRows); }, table_);
}

int64_t TableQuery::Count(Session& session) const {
  // Falls through to SQL when the session keeps no reads, the query has no key, or the kept rows
  // give no count for it.
  if (ReadCache* kept = session.KeptReads()) {
    session.SettleIncrements(table_);
    if (const std::optional<ReadKey> key = KeyOfRows()) {
      if (const std::optional<int64_t> count = kept->Count(*key))
        return *count;
    }
  }
  Statement count = PrepareWith(
      session, "SELECT COUNT(*) FROM " + session.dialect().QuoteIdentifier(table_.name), false);
  // COUNT(*) without grouping answers exactly one row, even for an empty table, so the result of
  // Step is not tested.
  count.Step();
  const com::Variant n = count.Get(0);  // typeless: VT_I4, or VT_I8 when it is that large
  return n.vt() == com::VT_I4 ? n.i4() : n.integer();
}

// Any OrderBy is ignored, and a query without conditions deletes every row of the table.
int64_t TableQuery::Delete(Session& session) const {
  Statement erase =
      PrepareWith(session, "DELETE FROM " + session.dialect().QuoteIdentifier(table_.name), false);
  erase.Execute();
  return session.ChangedRows();
}

int64_t TableQuery::Update(Session& session, std::span<const Assignment> sets) const {
  // With nothing to set, the text would have an empty SET list.
  if (sets.empty())
    return 0;
  // Increments kept for this table land first, so the rows updated are the rows as they stand.
  session.SettleIncrements(table_);
  const Dialect& dialect = session.dialect();
  // The conditions take the first parameters; the new values follow them.
  std::vector<const Condition*> bound;
  // Built first to fix the numbering, though it is appended last. With two bound conditions and
  // three assignments, the conditions hold parameters 1 and 2, and the SET list, earlier in the
  // text, uses 3 to 5.
  const std::string where = WhereClause(session, bound);
  std::vector<const Column*> columns;
  columns.reserve(sets.size());
  std::string sql = "UPDATE " + dialect.QuoteIdentifier(table_.name) + " SET ";
  for (const Assignment& set : sets) {
    columns.push_back(&ColumnNamed(set.column));
    if (columns.size() > 1)
      sql += ", ";
    sql += dialect.QuoteIdentifier(columns.back()->name) + " = " +
           dialect.Parameter(static_cast<int>(bound.size() + columns.size()));
  }
  Statement update = session.Prepare(sql + where);
  int parameter = 0;
  // Must follow the numbering above: conditions first, then the new values, with columns[i]
  // belonging to sets[i].
  for (const Condition* condition : bound)
    update.Bind(++parameter, condition->value, condition->column->type);
  for (size_t i = 0; i < sets.size(); ++i)
    update.Bind(++parameter, sets[i].value, columns[i]->type);
  update.Execute();
  return session.ChangedRows();
}

}  // namespace database
