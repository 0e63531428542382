#include "platform/database/PendingIncrements.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace database {
// The kept rows merged and bound, which PendingIncrements keeps between BindAhead and Flush.
namespace pending {

// What orders rows and finds one row's increments: the table and the key values.
// Ordered by the table's name, then the key values' texts; the name is compared only between
// two tables.
struct RowName {
  const TableDefinition* table;
  std::vector<std::string> keys;

  friend bool operator<(const RowName& a, const RowName& b) {
    if (a.table != b.table) {
      if (const int c = a.table->name.compare(b.table->name); c != 0)
        return c < 0;
    }
    return a.keys < b.keys;
  }
};

// One increment per row, in the fixed order of tables and keys.
using Merged = std::map<RowName, Increment>;

// One statement of kept increments, bound and ready to run: the upsert of rows of one shape,
// and the removal of those left with nothing where the rows ask for it.
struct BoundRows {
  Statement upsert;
  std::vector<std::string> shared;  // the rows as writers side by side name them
  int64_t rows = 0;
  bool checksRange = false;  // the statement keeps its sums within range: ChangedRows tells
  const Increment* first = nullptr;
  const std::string* sql = nullptr;  // the upsert's text, for the refusal
  std::optional<Statement> removeEmptied;
};

}  // namespace pending

namespace {

using pending::BoundRows;
using pending::Merged;
using pending::RowName;

// Rows of one shape written by one statement, at most: the rows of a slip go in one round trip
// (each row count is a text of its own, so at most this many texts per shape are prepared).
constexpr size_t kRowsPerStatement = 32;

bool IsMoney(const com::Variant& v) {
  return v.vt() == com::VT_CY;
}

[[noreturn]] void ThrowOutOfRange(const TableDefinition& table, const std::string& what) {
  throw DatabaseError(DatabaseErrorKind::OutOfRange,
                      "An addition to " + table.name + " leaves the range of " + what);
}

// Two amounts added to one column of `table` in one transaction, added up first.
com::Variant Sum(const TableDefinition& table, const std::string& column, const com::Variant& a,
                 const com::Variant& b) {
  if (a.IsEmpty() || a.IsNull())
    return b;
  if (b.IsEmpty() || b.IsNull())
    return a;
  if (IsMoney(a) || IsMoney(b)) {
    com::Currency sum;
    if (com::FAILED(com::Currency::Add(a.ToCy(), b.ToCy(), sum)))
      ThrowOutOfRange(table, column + ": " + a.ToText() + " + " + b.ToText());
    return com::Variant(sum);
  }
  if (a.vt() == com::VT_R8 || b.vt() == com::VT_R8)
    return com::Variant(a.ToR8() + b.ToR8());
  const int64_t sum = int64_t{a.ToI4()} + b.ToI4();
  if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max())
    ThrowOutOfRange(table, column + ": " + a.ToText() + " + " + b.ToText());
  return com::Variant(static_cast<int32_t>(sum));
}

com::Variant NewValue(const Addend& a) {
  return a.newValue.IsEmpty() ? a.value : a.newValue;
}

// A new row takes what is added to a stored one (a value for a new row only adds nothing).
bool Plain(const Increment& increment) {
  for (const Addend& a : increment.added) {
    if (a.value.IsEmpty() || a.newValue.IsEmpty() || a.newValue == a.value)
      continue;  // equal values are equal texts too; the texts tell only for others
    if (a.newValue.vt() != a.value.vt() || a.newValue.ToText() != a.value.ToText())
      return false;
  }
  return true;
}

// A key value as text, as Variant::ToText writes it; whole numbers without the detour through a
// converted Variant (a slip names a few dozen rows, each by several keys).
std::string KeyText(const com::Variant& value) {
  switch (value.vt()) {
    case com::VT_I2:
    case com::VT_I4:
      return std::to_string(value.ToI4());
    default:
      return value.ToText();
  }
}

RowName NameOf(const Increment& increment) {
  RowName name{increment.table, {}};
  name.keys.reserve(increment.keys.size());
  for (const ColumnValue& key : increment.keys)
    name.keys.push_back(KeyText(key.value));
  return name;
}

// The row named `row` as writers that share it name it (Connection::TakeTurnsForRows).
std::string SharedRowName(const RowName& row) {
  std::string name = row.table->name;
  for (const std::string& key : row.keys) {
    name += '|';
    name += key;
  }
  return name;
}

// `into` takes `from` too: amounts added up, values set replaced.
void Merge(Increment& into, const Increment& from) {
  const TableDefinition& table = *into.table;
  for (size_t i = 0; i < from.added.size(); ++i) {
    const Addend& a = from.added[i];
    // Increments of one row come alike: a column is mostly at the same place in both.
    auto found = i < into.added.size() && into.added[i].column == a.column
                     ? into.added.begin() + static_cast<std::ptrdiff_t>(i)
                     : std::find_if(into.added.begin(), into.added.end(),
                                    [&](const Addend& b) { return b.column == a.column; });
    if (found == into.added.end()) {
      into.added.push_back(a);
      continue;
    }
    if (found->value.IsEmpty() && a.value.IsEmpty()) {
      found->newValue = a.newValue;  // a value for a new row only: the last one holds
      continue;
    }
    const com::Variant fresh = Sum(table, a.column, NewValue(*found), NewValue(a));
    found->value = Sum(table, a.column, found->value, a.value);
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

// Whether ShapeOf(a) == ShapeOf(b), without spelling either out.
bool SameShape(const Increment& a, const Increment& b) {
  const auto sameColumns = [](const std::vector<ColumnValue>& x,
                              const std::vector<ColumnValue>& y) {
    return std::equal(
        x.begin(), x.end(), y.begin(), y.end(),
        [](const ColumnValue& p, const ColumnValue& q) { return p.column == q.column; });
  };
  return sameColumns(a.keys, b.keys) && sameColumns(a.set, b.set) &&
         std::equal(a.added.begin(), a.added.end(), b.added.begin(), b.added.end(),
                    [](const Addend& p, const Addend& q) {
                      return p.column == q.column && p.value.IsEmpty() == q.value.IsEmpty();
                    }) &&
         a.removedWhenZero == b.removedWhenZero;
}

const Column& ColumnOf(const TableDefinition& table, const std::string& name) {
  const Column* column = table.FindColumn(name);
  if (column == nullptr)
    throw DatabaseError(DatabaseErrorKind::Schema, "No column " + name + " in " + table.name);
  return *column;
}

// The largest value a column of `type` holds where the backend itself does not keep sums within
// it (Dialect::RefusesIntegerOverflow); nullopt for a column the check leaves alone.
std::optional<int64_t> CheckedLimit(const Dialect& dialect, ColumnType type) {
  if (dialect.RefusesIntegerOverflow())
    return std::nullopt;
  switch (type.type) {
    case SqlType::SmallInt:
      return std::numeric_limits<int16_t>::max();
    case SqlType::Int:
      return std::numeric_limits<int32_t>::max();
    case SqlType::Money:
      return std::numeric_limits<int64_t>::max();
    default:
      return std::nullopt;
  }
}

// Whether `stored` + `added` lies within -limit - 1 to limit, written so that no step of it
// leaves 64 bits: stored <= limit - added for an added value of 0 or more, else
// -1 - stored <= limit + added (the same as stored + added >= -limit - 1).
std::string WithinLimit(const std::string& stored, const std::string& added, int64_t limit) {
  const std::string a = "COALESCE(" + added + ", 0)";
  const std::string s = "COALESCE(" + stored + ", 0)";
  const std::string l = std::to_string(limit);
  return "((" + a + " >= 0 AND " + s + " <= " + l + " - " + a + ") OR (" + a + " < 0 AND -1 - " +
         s + " <= " + l + " + " + a + "))";
}

// Whether the statement of `first`'s shape keeps its sums within their columns' range itself: it
// then leaves a row whose sum would leave it unchanged, and the rows it changed tell.
bool ChecksRange(const Dialect& dialect, const Increment& first) {
  for (const Addend& a : first.added) {
    if (!a.value.IsEmpty() && CheckedLimit(dialect, ColumnOf(*first.table, a.column).type))
      return true;
  }
  return false;
}

// INSERT ... VALUES (row), ... ON CONFLICT (keys) DO UPDATE of `rows` rows shaped as `first`.
// Plain rows add what they insert (excluded.x); a single row that is not plain adds parameters
// of its own after the new row's. Where the backend does not keep integer sums within their
// columns (ChecksRange), the update is made only where every sum stays within its column's range.
// Names come from the catalogue; values are parameters only.
std::string UpsertText(const Dialect& dialect, const Increment& first, size_t rows, bool plain) {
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
  std::string within;
  for (const Addend& a : first.added) {
    if (a.value.IsEmpty())
      continue;  // a value for a new row only
    const std::string stored = name + "." + quoted(a.column);
    const std::string added =
        plain ? "excluded." + quoted(a.column) : dialect.Parameter(++parameter);
    updates += (updates.empty() ? "" : ", ") + quoted(a.column) + " = COALESCE(" + stored +
               ", 0) + " + added;
    if (const std::optional<int64_t> limit = CheckedLimit(dialect, ColumnOf(table, a.column).type))
      within += (within.empty() ? "" : " AND ") + WithinLimit(stored, added, *limit);
  }
  std::string sql = "INSERT INTO " + name + " (" + columns + ") VALUES " + values +
                    " ON CONFLICT (" + conflict + ") DO ";
  if (updates.empty())
    return sql + "NOTHING";
  return sql + "UPDATE SET " + updates + (within.empty() ? "" : " WHERE " + within);
}

// A statement of Text, with the types its row parameters bind as, in their order.
struct Prepared {
  std::string sql;
  std::vector<ColumnType> types;  // keys, added, set: one row's
};

// Text and the types of `first`'s shape, made once per shape, row count and dialect on a thread:
// a slip writes the same few shapes every time, and the text is long (every column by name, a
// parameter for each value).
const Prepared& PreparedFor(const Dialect& dialect, const Increment& first,
                            const std::vector<std::string>& shape, size_t rows, bool plain) {
  using Key = std::tuple<const std::type_info*, const TableDefinition*, std::vector<std::string>,
                         size_t, bool>;
  thread_local std::map<Key, Prepared> made;
  Key key{&typeid(dialect), first.table, shape, rows, plain};
  if (auto found = made.find(key); found != made.end())
    return found->second;
  Prepared prepared{UpsertText(dialect, first, rows, plain), {}};
  const TableDefinition& table = *first.table;
  for (const ColumnValue& k : first.keys)
    prepared.types.push_back(ColumnOf(table, k.column).type);
  for (const Addend& a : first.added)
    prepared.types.push_back(ColumnOf(table, a.column).type);
  for (const ColumnValue& s : first.set)
    prepared.types.push_back(ColumnOf(table, s.column).type);
  return made.emplace(std::move(key), std::move(prepared)).first->second;
}

// The upsert of `rows`, every one shaped `shape` (ShapeOf), each named as `names` says, bound.
BoundRows BindRows(Session& session, const std::vector<const Increment*>& rows,
                   const std::vector<const RowName*>& names, const std::vector<std::string>& shape,
                   bool plain) {
  const Increment& first = *rows.front();
  const Prepared& prepared = PreparedFor(session.dialect(), first, shape, rows.size(), plain);
  BoundRows bound{session.Prepare(prepared.sql),
                  {},
                  static_cast<int64_t>(rows.size()),
                  ChecksRange(session.dialect(), first),
                  &first,
                  &prepared.sql,
                  std::nullopt};
  Statement& statement = bound.upsert;
  int parameter = 0;
  for (const Increment* row : rows) {
    auto type = prepared.types.begin();
    for (const ColumnValue& key : row->keys)
      statement.Bind(++parameter, key.value, *type++);
    for (const Addend& a : row->added)
      statement.Bind(++parameter, NewValue(a), *type++);
    for (const ColumnValue& s : row->set)
      statement.Bind(++parameter, s.value, *type++);
  }
  if (!plain) {
    auto type = prepared.types.begin() + static_cast<std::ptrdiff_t>(first.keys.size());
    for (const Addend& a : first.added) {
      if (!a.value.IsEmpty())
        statement.Bind(++parameter, a.value, *type);
      ++type;
    }
  }
  bound.shared.reserve(rows.size());
  for (const RowName* name : names)
    bound.shared.push_back(SharedRowName(*name));
  return bound;
}

// DELETE of those of `rows` (shaped alike) whose removedWhenZero columns all hold 0 then, bound.
Statement BindRemoveEmptied(Session& session, const std::vector<const Increment*>& rows) {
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
  return statement;
}

// The rows bound to be written, and those of them left with nothing to be removed.
BoundRows Bind(Session& session, const std::vector<const Increment*>& rows,
               const std::vector<const RowName*>& names, const std::vector<std::string>& shape,
               bool plain) {
  BoundRows bound = BindRows(session, rows, names, shape, plain);
  if (!rows.front()->removedWhenZero.empty())
    bound.removeEmptied = BindRemoveEmptied(session, rows);
  return bound;
}

void Run(Session& session, BoundRows& bound) {
  // Other writers move the same totals: where they run side by side, each takes its turn at them.
  session.TakeTurnsForRows(bound.shared);
  bound.upsert.Execute();
  // Every row is inserted or updated but one whose sum would leave its column's range.
  if (bound.checksRange && session.ChangedRows() != bound.rows) {
    std::string columns;
    for (const Addend& a : bound.first->added)
      columns += (columns.empty() ? "" : ", ") + a.column;
    ThrowOutOfRange(*bound.first->table, "its columns (" + columns + "): " + *bound.sql);
  }
  if (bound.removeEmptied)
    bound.removeEmptied->Execute();
}

// Rows of one shape that one statement writes.
struct Batch {
  std::vector<const Increment*> rows;
  std::vector<const RowName*> names;
  std::vector<std::string> shape;
  bool plain = true;
};

Merged MergeRows(std::vector<Increment> increments) {
  // One increment per row, in the fixed order of tables and keys.
  Merged rows;
  for (Increment& increment : increments) {
    RowName name = NameOf(increment);
    // Taken whole by the first of its row (try_emplace leaves a later one as it is, to merge).
    auto [at, fresh] = rows.try_emplace(std::move(name), std::move(increment));
    if (!fresh)
      Merge(at->second, increment);
  }
  return rows;
}

void ForEachBatch(const Merged& rows, const std::function<void(const Batch&)>& each) {
  Batch batch;
  const auto flush = [&] {
    size_t done = 0;
    while (done < batch.rows.size()) {
      const size_t size = std::min(kRowsPerStatement, batch.rows.size() - done);
      const auto from = static_cast<std::ptrdiff_t>(done);
      const auto to = static_cast<std::ptrdiff_t>(done + size);
      each({{batch.rows.begin() + from, batch.rows.begin() + to},
            {batch.names.begin() + from, batch.names.begin() + to},
            batch.shape,
            true});
      done += size;
    }
    batch.rows.clear();
    batch.names.clear();
  };
  for (const auto& [name, row] : rows) {
    if (!Plain(row)) {
      flush();
      each({{&row}, {&name}, ShapeOf(row), false});
      continue;
    }
    // Rows shaped as the batch's first join it; the shape is spelt out once for each batch.
    if (!batch.rows.empty() &&
        (row.table != batch.rows.front()->table || !SameShape(row, *batch.rows.front())))
      flush();
    if (batch.rows.empty())
      batch.shape = ShapeOf(row);
    batch.rows.push_back(&row);
    batch.names.push_back(&name);
  }
  flush();
}

}  // namespace

// The statements of BindAhead, and the merged rows they were bound from.
struct PendingIncrements::Bound {
  pending::Merged rows;
  std::vector<pending::BoundRows> statements;
};

PendingIncrements::PendingIncrements() = default;
PendingIncrements::~PendingIncrements() = default;

void PendingIncrements::Add(Increment increment, int level) {
  bound_.reset();
  kept_.push_back({std::move(increment), level});
}

void PendingIncrements::Clear() {
  bound_.reset();
  kept_.clear();
}

void PendingIncrements::BindAhead(Session& session) {
  if (kept_.empty() || bound_)
    return;
  std::vector<Increment> copies;
  copies.reserve(kept_.size());
  for (const Kept& k : kept_) {
    if (!k.increment.removedWhenZero.empty())
      return;
    copies.push_back(k.increment);
  }
  auto bound = std::make_unique<Bound>();
  bound->rows = MergeRows(std::move(copies));
  // Statements of one text bound at once would each need a compiled statement of their own.
  std::set<const std::string*> texts;
  bool twice = false;
  ForEachBatch(bound->rows, [&](const Batch& batch) {
    if (twice)
      return;
    bound->statements.push_back(Bind(session, batch.rows, batch.names, batch.shape, batch.plain));
    twice = !texts.insert(bound->statements.back().sql).second;
  });
  if (!twice)
    bound_ = std::move(bound);
}

bool PendingIncrements::Holds(const TableDefinition& table) const {
  return std::any_of(kept_.begin(), kept_.end(),
                     [&](const Kept& k) { return k.increment.table->name == table.name; });
}

void PendingIncrements::Drop(int level) {
  if (std::erase_if(kept_, [&](const Kept& k) { return k.level >= level; }) > 0)
    bound_.reset();
}

void PendingIncrements::Release(int level) {
  for (Kept& k : kept_) {
    if (k.level == level)
      k.level = level - 1;
  }
}

void PendingIncrements::Flush(Session& session, const TableDefinition* table) {
  if (const std::unique_ptr<Bound> bound = std::move(bound_); bound && table == nullptr) {
    // Bound from what is kept now: the statements are run as they are.
    kept_.clear();
    for (BoundRows& statement : bound->statements)
      Run(session, statement);
    return;
  }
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
  const Merged merged = MergeRows(std::move(increments));
  // One statement at a time: a statement given back before the next is bound serves the next
  // of the same text.
  ForEachBatch(merged, [&](const Batch& batch) {
    BoundRows bound = Bind(session, batch.rows, batch.names, batch.shape, batch.plain);
    Run(session, bound);
  });
}

}  // namespace database
