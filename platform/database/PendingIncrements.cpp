#include "platform/database/PendingIncrements.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace database {
namespace {

// Rows of one shape written by one statement, at most: the rows of a slip go in one round trip
// (each row count is a text of its own, so at most this many texts per shape are prepared).
constexpr size_t kRowsPerStatement = 32;

bool IsMoney(const com::Variant& v) {
  return v.vt() == com::VT_CY;
}

com::Variant Sum(const com::Variant& a, const com::Variant& b) {
  if (a.IsEmpty() || a.IsNull())
    return b;
  if (b.IsEmpty() || b.IsNull())
    return a;
  if (IsMoney(a) || IsMoney(b))
    return com::Variant(a.ToCy() + b.ToCy());
  if (a.vt() == com::VT_R8 || b.vt() == com::VT_R8)
    return com::Variant(a.ToR8() + b.ToR8());
  return com::Variant(a.ToI4() + b.ToI4());
}

com::Variant NewValue(const Addend& a) {
  return a.newValue.IsEmpty() ? a.value : a.newValue;
}

// A new row takes what is added to a stored one (a value for a new row only adds nothing).
bool Plain(const Increment& increment) {
  for (const Addend& a : increment.added) {
    if (!a.value.IsEmpty() && !a.newValue.IsEmpty() &&
        (a.newValue.vt() != a.value.vt() || a.newValue.ToText() != a.value.ToText()))
      return false;
  }
  return true;
}

// What orders rows and finds one row's increments: the table and the key values.
using RowName = std::pair<std::string, std::vector<std::string>>;

RowName NameOf(const Increment& increment) {
  RowName name{increment.table->name, {}};
  for (const ColumnValue& key : increment.keys)
    name.second.push_back(key.value.ToText());
  return name;
}

// `into` takes `from` too: amounts added up, values set replaced.
void Merge(Increment& into, const Increment& from) {
  for (const Addend& a : from.added) {
    auto found = std::find_if(into.added.begin(), into.added.end(),
                              [&](const Addend& b) { return b.column == a.column; });
    if (found == into.added.end()) {
      into.added.push_back(a);
      continue;
    }
    if (found->value.IsEmpty() && a.value.IsEmpty()) {
      found->newValue = a.newValue;  // a value for a new row only: the last one holds
      continue;
    }
    const com::Variant fresh = Sum(NewValue(*found), NewValue(a));
    found->value = Sum(found->value, a.value);
    found->newValue = fresh;
  }
  for (const ColumnValue& s : from.set) {
    auto found = std::find_if(into.set.begin(), into.set.end(),
                              [&](const ColumnValue& t) { return t.column == s.column; });
    if (found == into.set.end())
      into.set.push_back(s);
    else
      found->value = s.value;
  }
  // The row is looked at once, after every change: a take-back and an addition of the same
  // amounts leave it as it was.
  for (const std::string& column : from.removedWhenZero) {
    if (std::find(into.removedWhenZero.begin(), into.removedWhenZero.end(), column) ==
        into.removedWhenZero.end())
      into.removedWhenZero.push_back(column);
  }
}

// The column names of a row in the order they are written: keys, added, set.
std::vector<std::string> ShapeOf(const Increment& increment) {
  std::vector<std::string> shape;
  for (const ColumnValue& v : increment.keys)
    shape.push_back(v.column);
  shape.push_back("+");
  for (const Addend& a : increment.added)
    shape.push_back(a.value.IsEmpty() ? a.column + "?" : a.column);
  shape.push_back("=");
  for (const ColumnValue& v : increment.set)
    shape.push_back(v.column);
  shape.push_back("0");
  for (const std::string& column : increment.removedWhenZero)
    shape.push_back(column);
  return shape;
}

const Column& ColumnOf(const TableDefinition& table, const std::string& name) {
  const Column* column = table.FindColumn(name);
  if (column == nullptr)
    throw DatabaseError(DatabaseErrorKind::Schema, "No column " + name + " in " + table.name);
  return *column;
}

// INSERT ... VALUES (row), ... ON CONFLICT (keys) DO UPDATE of `rows` rows shaped as `first`.
// Plain rows add what they insert (excluded.x); a single row that is not plain adds parameters
// of its own after the new row's. Names come from the catalogue; values are parameters only.
std::string Text(const Dialect& dialect, const Increment& first, size_t rows, bool plain) {
  const TableDefinition& table = *first.table;
  const std::string name = dialect.QuoteIdentifier(table.name);
  const auto quoted = [&](const std::string& column) {
    return dialect.QuoteIdentifier(ColumnOf(table, column).name);
  };
  std::string columns, conflict, updates;
  for (const ColumnValue& key : first.keys) {
    columns += (columns.empty() ? "" : ", ") + quoted(key.column);
    conflict += (conflict.empty() ? "" : ", ") + quoted(key.column);
  }
  for (const Addend& a : first.added)
    columns += ", " + quoted(a.column);
  for (const ColumnValue& s : first.set) {
    columns += ", " + quoted(s.column);
    updates += (updates.empty() ? "" : ", ") + quoted(s.column) + " = excluded." + quoted(s.column);
  }
  const size_t width = first.keys.size() + first.added.size() + first.set.size();
  int parameter = 0;
  std::string values;
  for (size_t r = 0; r < rows; ++r) {
    values += r == 0 ? "(" : ", (";
    for (size_t c = 0; c < width; ++c)
      values += (c == 0 ? "" : ", ") + dialect.Parameter(++parameter);
    values += ")";
  }
  for (const Addend& a : first.added) {
    if (a.value.IsEmpty())
      continue;  // a value for a new row only
    updates += (updates.empty() ? "" : ", ") + quoted(a.column) + " = COALESCE(" + name + "." +
               quoted(a.column) + ", 0) + " +
               (plain ? "excluded." + quoted(a.column) : dialect.Parameter(++parameter));
  }
  std::string sql = "INSERT INTO " + name + " (" + columns + ") VALUES " + values +
                    " ON CONFLICT (" + conflict + ") DO ";
  return sql + (updates.empty() ? "NOTHING" : "UPDATE SET " + updates);
}

void Run(Session& session, const std::vector<const Increment*>& rows, bool plain) {
  const Increment& first = *rows.front();
  const TableDefinition& table = *first.table;
  Statement statement = session.Prepare(Text(session.dialect(), first, rows.size(), plain));
  int parameter = 0;
  for (const Increment* row : rows) {
    for (const ColumnValue& key : row->keys)
      statement.Bind(++parameter, key.value, ColumnOf(table, key.column).type);
    for (const Addend& a : row->added)
      statement.Bind(++parameter, NewValue(a), ColumnOf(table, a.column).type);
    for (const ColumnValue& s : row->set)
      statement.Bind(++parameter, s.value, ColumnOf(table, s.column).type);
  }
  if (!plain) {
    for (const Addend& a : first.added) {
      if (!a.value.IsEmpty())
        statement.Bind(++parameter, a.value, ColumnOf(table, a.column).type);
    }
  }
  statement.Execute();
}

// DELETE of those of `rows` (shaped alike) whose removedWhenZero columns all hold 0 now.
void RemoveEmptied(Session& session, const std::vector<const Increment*>& rows) {
  const Increment& first = *rows.front();
  const TableDefinition& table = *first.table;
  const Dialect& dialect = session.dialect();
  const auto quoted = [&](const std::string& column) {
    return dialect.QuoteIdentifier(ColumnOf(table, column).name);
  };
  std::string sql = "DELETE FROM " + dialect.QuoteIdentifier(table.name) + " WHERE ";
  for (const std::string& column : first.removedWhenZero)
    sql += "COALESCE(" + quoted(column) + ", 0) = 0 AND ";
  int parameter = 0;
  sql += "(";
  for (size_t r = 0; r < rows.size(); ++r) {
    sql += r == 0 ? "(" : " OR (";
    for (size_t k = 0; k < first.keys.size(); ++k) {
      sql += (k == 0 ? "" : " AND ") + quoted(first.keys[k].column) + " = " +
             dialect.Parameter(++parameter);
    }
    sql += ")";
  }
  sql += ")";
  Statement statement = session.Prepare(sql);
  parameter = 0;
  for (const Increment* row : rows) {
    for (const ColumnValue& key : row->keys)
      statement.Bind(++parameter, key.value, ColumnOf(table, key.column).type);
  }
  statement.Execute();
}

// The rows written, and those of them left with nothing removed.
void Apply(Session& session, const std::vector<const Increment*>& rows, bool plain) {
  Run(session, rows, plain);
  if (!rows.front()->removedWhenZero.empty())
    RemoveEmptied(session, rows);
}

}  // namespace

void PendingIncrements::Add(Increment increment, int level) {
  kept_.push_back({std::move(increment), level});
}

bool PendingIncrements::Holds(const TableDefinition& table) const {
  return std::any_of(kept_.begin(), kept_.end(),
                     [&](const Kept& k) { return k.increment.table->name == table.name; });
}

void PendingIncrements::Drop(int level) {
  std::erase_if(kept_, [&](const Kept& k) { return k.level >= level; });
}

void PendingIncrements::Release(int level) {
  for (Kept& k : kept_) {
    if (k.level == level)
      k.level = level - 1;
  }
}

void PendingIncrements::Flush(Session& session, const TableDefinition* table) {
  std::vector<Increment> now;
  std::vector<Kept> later;
  for (Kept& k : kept_) {
    if (table == nullptr || k.increment.table->name == table->name)
      now.push_back(std::move(k.increment));
    else
      later.push_back(std::move(k));
  }
  kept_ = std::move(later);
  Write(session, std::move(now));
}

void PendingIncrements::Write(Session& session, std::vector<Increment> increments) {
  // One increment per row, in the fixed order of tables and keys.
  std::map<RowName, Increment> rows;
  for (Increment& increment : increments) {
    RowName name = NameOf(increment);
    auto [at, fresh] = rows.try_emplace(std::move(name), increment);
    if (!fresh)
      Merge(at->second, increment);
  }
  std::vector<const Increment*> batch;
  std::vector<std::string> batchShape;
  const auto flush = [&] {
    size_t done = 0;
    while (done < batch.size()) {
      const size_t size = std::min(kRowsPerStatement, batch.size() - done);
      Apply(session,
            {batch.begin() + static_cast<std::ptrdiff_t>(done),
             batch.begin() + static_cast<std::ptrdiff_t>(done + size)},
            true);
      done += size;
    }
    batch.clear();
  };
  for (const auto& [name, row] : rows) {
    if (!Plain(row)) {
      flush();
      Apply(session, {&row}, false);
      continue;
    }
    std::vector<std::string> shape = ShapeOf(row);
    if (!batch.empty() && (shape != batchShape || row.table != batch.front()->table))
      flush();
    batchShape = std::move(shape);
    batch.push_back(&row);
  }
  flush();
}

}  // namespace database
