#include "platform/database/TableWriter.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ado/FieldsKeyed.h"
#include "platform/ado/Recordset.h"
#include "platform/database/Cursor.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/Names.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"

namespace database {
namespace {

struct Binding {
  const Column* column;
  int32_t field;                      // the row's field, or kFixedField
  com::VarType type = com::VT_EMPTY;  // the column's
};

// A column bound from the fixed value given, not from the row.
constexpr int32_t kFixedField = -2;

// The columns an insert binds from rows of one layout, and their marks in the table's columns.
struct InsertPlan {
  std::vector<Binding> bindings;
  std::vector<bool> included;
};

// The most rows one statement inserts where the database answers the ids of several
// (Dialect::InsertRows); each statement takes a power of two rows, so that a few texts serve
// every count of rows.
constexpr size_t kRowsPerInsert = 32;
// The most rows one statement inserts where the database answers only the last id (SQLite): its
// rows take the ids below it in turn. Measured beside one statement a row, the rows bound where
// they are in the recordset: no dearer in time, a quarter of the statements at 64 rows a
// statement; at 256, a slip of 200 lines in three. Fewer where the rows' values would pass the
// database's limit of parameters. The texts number their parameters in turn
// (Dialect::NumbersParametersInTurn), so a statement of thousands compiles in a few milliseconds.
constexpr size_t kRowsPerInsertInPlace = 256;
constexpr size_t kMostParameters = 32766;
// The most rows one UPDATE gives their own values (Dialect::UpdateRows), in powers of two as the
// inserts, within the same limit of parameters.
constexpr size_t kRowsPerUpdate = 256;

int32_t NewId(int64_t id, const TableDefinition& table) {
  if (id > std::numeric_limits<int32_t>::max()) {
    throw DatabaseError(DatabaseErrorKind::Schema,
                        "The ids of " + table.name + " have run out of the int range");
  }
  return static_cast<int32_t>(id);
}

// Inserts every row of `rows` from the first, several to a statement (Dialect::InsertRows): one
// round trip for a slip's lines. The new ids in row order.
std::vector<int32_t> InsertInGroups(Session& session, const TableDefinition& table,
                                    const std::vector<bool>& included,
                                    const std::vector<Binding>& bindings, const ColumnValue& fixed,
                                    ado::Recordset& rows) {
  std::vector<int32_t> ids;
  size_t left = static_cast<size_t>(rows.RecordCount());
  ids.reserve(left);
  rows.MoveFirst();
  while (left > 0) {
    size_t group = kRowsPerInsert;
    while (group > left)
      group /= 2;
    Statement insert =
        session.Prepare(session.dialect().InsertRowsAnsweringIdsFor(table, included, group));
    int parameter = 0;
    // Bound with a copy: the rows move on before the statement runs.
    for (size_t r = 0; r < group; ++r, rows.MoveNext()) {
      const std::span<const com::Variant> values = rows.RowValues();
      for (const Binding& b : bindings) {
        insert.Bind(++parameter,
                    b.field == kFixedField ? fixed.value : values[static_cast<size_t>(b.field)],
                    b.column->type);
      }
    }
    const size_t first = ids.size();
    while (insert.Step())
      ids.push_back(NewId(insert.Get(0).ToI4(), table));
    if (ids.size() - first != group)
      throw DatabaseError(DatabaseErrorKind::Other, "An insert into " + table.name + " lost rows");
    // The sequence numbers rows in order; the answer may come in any.
    std::sort(ids.begin() + static_cast<std::ptrdiff_t>(first), ids.end());
    left -= group;
  }
  rows.MoveFirst();
  return ids;
}

// The cells an insert binds in place for one row at a time: each binding's value where it is in
// the current row (or the stamp), of its column's type.
struct RowCells {
  RowCells(const std::vector<Binding>& bindings, const ColumnValue& fixed)
      : bindings(bindings), fixed(fixed), cells(bindings.size()) {
    types.reserve(bindings.size());
    for (size_t i = 0; i < bindings.size(); ++i) {
      cells[i].target = bindings[i].type;
      types.push_back(bindings[i].column->type);
    }
  }
  // The cells point at the current row of `rows`, whose values stay there until it is written.
  void Point(const ado::Recordset& rows) {
    const std::span<const com::Variant> values = rows.RowValues();
    for (size_t i = 0; i < bindings.size(); ++i) {
      const Binding& b = bindings[i];
      cells[i].value =
          b.field == kFixedField ? &fixed.value : &values[static_cast<size_t>(b.field)];
    }
  }

  const std::vector<Binding>& bindings;
  const ColumnValue& fixed;
  std::vector<CellInPlace> cells;
  std::vector<ColumnType> types;
};

// Inserts every row of `rows` from the first, several to a statement, each row's values bound
// where they are; the ids are the last id given and those below it, as SQLite numbers the rows
// of one statement in turn while the transaction keeps every other writer out.
std::vector<int32_t> InsertInGroupsInPlace(Session& session, const TableDefinition& table,
                                           const std::vector<bool>& included,
                                           const std::vector<Binding>& bindings,
                                           const ColumnValue& fixed, ado::Recordset& rows) {
  std::vector<int32_t> ids;
  size_t left = static_cast<size_t>(rows.RecordCount());
  ids.reserve(left);
  RowCells row(bindings, fixed);
  rows.MoveFirst();
  while (left > 0) {
    size_t group = kRowsPerInsertInPlace;
    while (group > left || (group > 1 && group * bindings.size() > kMostParameters))
      group /= 2;
    Statement insert = session.Prepare(session.dialect().InsertRowsFor(table, included, group));
    // The rows stay in the recordset until the statement has run.
    for (size_t r = 0; r < group; ++r, rows.MoveNext()) {
      row.Point(rows);
      insert.BindRowInPlace(static_cast<int>(r * bindings.size()) + 1, row.cells, row.types);
    }
    insert.Execute();
    if (session.ChangedRows() != static_cast<int64_t>(group))
      throw DatabaseError(DatabaseErrorKind::Other, "An insert into " + table.name + " lost rows");
    const int64_t last = session.LastInsertId();
    for (size_t r = 0; r < group; ++r)
      ids.push_back(NewId(last - static_cast<int64_t>(group - 1 - r), table));
    left -= group;
  }
  rows.MoveFirst();
  return ids;
}

bool IsKey(const TableDefinition& table, std::string_view name) {
  for (const std::string& key : table.keys) {
    if (SameName(key, name))
      return true;
  }
  return false;
}

// An update's columns: the keys, which the rows must hold, and the columns set, from the rows
// or from the fixed value.
struct UpdateColumns {
  std::vector<Binding> keys;
  std::vector<Binding> sets;
};

UpdateColumns FindUpdateColumns(const TableDefinition& table, const ado::Recordset& rows,
                                const ColumnValue& fixed) {
  UpdateColumns found;
  for (size_t c = 0; c < table.columns.size(); ++c) {
    const Column& column = table.columns[c];
    const bool stamped = !fixed.column.empty() && SameName(column.name, fixed.column);
    const int32_t field =
        stamped ? kFixedField : ado::FieldIndexNear(rows, column.name, static_cast<int32_t>(c));
    if (IsKey(table, column.name)) {
      if (field < 0) {
        throw DatabaseError(DatabaseErrorKind::Schema,
                            "Key " + column.name + " of " + table.name + " is not in the rows");
      }
      found.keys.push_back({&column, field, column.type.varType()});
    } else if (field >= 0 || stamped) {
      found.sets.push_back({&column, field, column.type.varType()});
    }
  }
  return found;
}

std::string BuildUpdateText(const Dialect& dialect, const TableDefinition& table,
                            std::span<const Binding> sets, std::span<const Binding> keys) {
  std::string sql = "UPDATE " + dialect.QuoteIdentifier(table.name) + " SET ";
  int parameter = 0;
  for (size_t i = 0; i < sets.size(); ++i) {
    if (i > 0)
      sql += ", ";
    sql += dialect.QuoteIdentifier(sets[i].column->name) + " = " + dialect.Parameter(++parameter);
  }
  sql += " WHERE ";
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i > 0)
      sql += " AND ";
    sql += dialect.QuoteIdentifier(keys[i].column->name) + " = " + dialect.Parameter(++parameter);
  }
  return sql;
}

// The text of an UPDATE setting `sets` where `keys` match, built once per table, columns and
// dialect on this thread: rows are updated one by one, mostly with the same columns, and
// quoting every name for every row cost more than half of what running the statement did. An
// entry remembers the names it was built from and is used only when they are the names asked
// for now, so a table definition at an address where another one was never gets the other's
// text.
// A dialect's texts depend on its kind alone, so dialects are told apart by their type. The
// reference holds until the next call on this thread.
const std::string& UpdateText(const Dialect& dialect, const TableDefinition& table,
                              std::span<const Binding> sets, std::span<const Binding> keys) {
  struct Shape {
    std::string table;
    std::vector<std::string> sets;
    std::vector<std::string> keys;
    std::string sql;
  };
  using Key = std::pair<std::type_index, const TableDefinition*>;
  struct KeyHash {
    size_t operator()(const Key& key) const noexcept {
      return key.first.hash_code() ^ std::hash<const void*>()(key.second);
    }
  };
  constexpr size_t kTablesLimit = 256;
  constexpr size_t kShapesPerTableLimit = 16;
  thread_local std::unordered_map<Key, std::vector<Shape>, KeyHash> made;

  const auto sameNames = [](const std::vector<std::string>& names, std::span<const Binding> now) {
    if (names.size() != now.size())
      return false;
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] != now[i].column->name)
        return false;
    }
    return true;
  };
  const Key key(std::type_index(typeid(dialect)), &table);
  auto found = made.find(key);
  if (found != made.end()) {
    for (const Shape& shape : found->second) {
      if (shape.table == table.name && sameNames(shape.sets, sets) && sameNames(shape.keys, keys))
        return shape.sql;
    }
  } else {
    if (made.size() >= kTablesLimit)
      made.clear();
    found = made.try_emplace(key).first;
  }
  std::vector<Shape>& shapes = found->second;
  if (shapes.size() >= kShapesPerTableLimit)
    shapes.clear();
  Shape shape{table.name, {}, {}, BuildUpdateText(dialect, table, sets, keys)};
  for (const Binding& b : sets)
    shape.sets.push_back(b.column->name);
  for (const Binding& b : keys)
    shape.keys.push_back(b.column->name);
  shapes.push_back(std::move(shape));
  return shapes.back().sql;
}

}  // namespace

TableWriter::TableWriter(Session& session, const TableDefinition& table)
    : session_(session), table_(table) {
  if (!table.stored) {
    throw DatabaseError(DatabaseErrorKind::Schema,
                        "\"" + table.name + "\" is a layout, not a table");
  }
}

std::vector<int32_t> TableWriter::Insert(ado::Recordset& rows, Ids ids) {
  return Insert(rows, ids, ColumnValue{});
}

std::vector<int32_t> TableWriter::Insert(ado::Recordset& rows, Ids ids, const ColumnValue& fixed) {
  session_.SettleIncrements(table_);
  const bool generate = ids == Ids::Generate && !table_.identity.empty();
  const auto plan = [&] {
    InsertPlan made;
    made.bindings.reserve(table_.columns.size());
    made.included.resize(table_.columns.size());
    for (size_t c = 0; c < table_.columns.size(); ++c) {
      const Column& column = table_.columns[c];
      if (generate && SameName(column.name, table_.identity))
        continue;
      const bool stamped = !fixed.column.empty() && SameName(column.name, fixed.column);
      const int32_t field =
          stamped ? kFixedField : ado::FieldIndexNear(rows, column.name, static_cast<int32_t>(c));
      if (field == -1)
        continue;
      made.bindings.push_back({&column, field, column.type.varType()});
      made.included[c] = true;
    }
    return made;
  };
  // Rows of one layout come call after call: where their columns are is kept by the layout (the
  // catalogue's tables only, whose columns live as long as the process).
  const std::shared_ptr<const InsertPlan> kept =
      SchemaCatalogue::Instance().Holds(table_)
          ? ado::FieldsKeyed<InsertPlan>::Get(
                {&rows}, &table_, (generate ? "generate|" : "keep|") + fixed.column, plan)
          : std::make_shared<const InsertPlan>(plan());
  const std::vector<Binding>& bindings = kept->bindings;
  const std::vector<bool>& included = kept->included;
  if (!fixed.column.empty() && table_.FindColumn(fixed.column) == nullptr)
    throw DatabaseError(DatabaseErrorKind::Schema,
                        "No column " + fixed.column + " in " + table_.name);
  std::vector<int32_t> newIds;
  if (rows.IsBOF() && rows.IsEOF())
    return newIds;
  if (generate && !bindings.empty() && rows.RecordCount() > 1 &&
      session_.dialect().InsertsRowsTogether()) {
    return InsertInGroups(session_, table_, included, bindings, fixed, rows);
  }
  if (generate && !bindings.empty() && rows.RecordCount() > 1)
    return InsertInGroupsInPlace(session_, table_, included, bindings, fixed, rows);
  Statement insert = session_.Prepare(session_.dialect().InsertFor(table_, included));

  if (generate)
    newIds.reserve(static_cast<size_t>(rows.RecordCount()));
  RowCells row(bindings, fixed);
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    // The row's values stay in the recordset until the row is written.
    row.Point(rows);
    insert.BindRowInPlace(row.cells, row.types);
    insert.Execute();
    if (generate) {
      newIds.push_back(NewId(session_.LastInsertId(), table_));
    }
    insert.Rewind();  // every parameter is bound again for the next row
  }
  rows.MoveFirst();
  return newIds;
}

int64_t TableWriter::Update(const ado::Recordset& row) {
  session_.SettleIncrements(table_);
  if (table_.keys.empty()) {
    throw DatabaseError(DatabaseErrorKind::Schema, "Table " + table_.name + " has no key");
  }
  std::vector<Binding> sets;
  std::vector<Binding> keys;
  sets.reserve(table_.columns.size());
  keys.reserve(table_.keys.size());
  for (size_t c = 0; c < table_.columns.size(); ++c) {
    const Column& column = table_.columns[c];
    const int32_t field = ado::FieldIndexNear(row, column.name, static_cast<int32_t>(c));
    if (IsKey(table_, column.name)) {
      if (field < 0) {
        throw DatabaseError(DatabaseErrorKind::Schema,
                            "Key " + column.name + " of " + table_.name + " is not in the row");
      }
      keys.push_back({&column, field});
    } else if (field >= 0) {
      sets.push_back({&column, field});
    }
  }
  if (sets.empty())
    return 0;

  Statement update = session_.Prepare(UpdateText(session_.dialect(), table_, sets, keys));
  int parameter = 0;
  for (const Binding& b : sets) {
    update.Bind(++parameter, row.ValueRef(b.field), b.column->type);
  }
  for (const Binding& b : keys) {
    const com::Variant& key = row.ValueRef(b.field);
    if (key.IsNull() || key.IsEmpty()) {
      throw DatabaseError(DatabaseErrorKind::Schema,
                          "Key " + b.column->name + " of " + table_.name + " is NULL");
    }
    update.Bind(++parameter, key, b.column->type);
  }
  update.Execute();
  return session_.ChangedRows();
}

int64_t TableWriter::UpdateRows(ado::Recordset& rows) {
  return UpdateRows(rows, ColumnValue());
}

int64_t TableWriter::UpdateRows(ado::Recordset& rows, const ColumnValue& fixed) {
  session_.SettleIncrements(table_);
  if (table_.keys.empty())
    throw DatabaseError(DatabaseErrorKind::Schema, "Table " + table_.name + " has no key");
  if (!fixed.column.empty() &&
      (table_.FindColumn(fixed.column) == nullptr || IsKey(table_, fixed.column))) {
    throw DatabaseError(DatabaseErrorKind::Schema,
                        "No column " + fixed.column + " to set in " + table_.name);
  }
  // The same layout is written call after call: where its columns are is found once (for the
  // catalogue's tables, whose definitions live as long as the process).
  const auto find = [&] { return FindUpdateColumns(table_, rows, fixed); };
  const std::shared_ptr<const UpdateColumns> columns =
      SchemaCatalogue::Instance().Holds(table_)
          ? ado::FieldsKeyed<UpdateColumns>::Get({&rows}, &table_, fixed.column, find)
          : std::make_shared<const UpdateColumns>(find());
  const std::vector<Binding>& keys = columns->keys;
  const std::vector<Binding>& sets = columns->sets;
  if (sets.empty() || (rows.IsBOF() && rows.IsEOF()))
    return 0;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    for (const Binding& b : keys) {
      if (const com::Variant& key = rows.ValueRef(b.field); key.IsNull() || key.IsEmpty()) {
        throw DatabaseError(DatabaseErrorKind::Schema,
                            "Key " + b.column->name + " of " + table_.name + " is NULL");
      }
    }
  }
  std::vector<const Column*> keyColumns;
  std::vector<const Column*> setColumns;
  for (const Binding& b : keys)
    keyColumns.push_back(b.column);
  for (const Binding& b : sets)
    setColumns.push_back(b.column);
  // Each row's keys, then its values, bound where they are (as an insert binds them): the rows
  // stay in the recordset until the statement has run.
  std::vector<Binding> bindings = keys;
  bindings.insert(bindings.end(), sets.begin(), sets.end());
  RowCells row(bindings, fixed);
  int64_t changed = 0;
  size_t left = static_cast<size_t>(rows.RecordCount());
  rows.MoveFirst();
  while (left > 0) {
    size_t group = kRowsPerUpdate;
    while (group > left || (group > 1 && group * bindings.size() > kMostParameters))
      group /= 2;
    Statement update =
        session_.Prepare(session_.dialect().UpdateRows(table_, keyColumns, setColumns, group));
    for (size_t r = 0; r < group; ++r, rows.MoveNext()) {
      row.Point(rows);
      update.BindRowInPlace(static_cast<int>(r * bindings.size()) + 1, row.cells, row.types);
    }
    update.Execute();
    changed += session_.ChangedRows();
    left -= group;
  }
  rows.MoveFirst();
  return changed;
}

void TableWriter::AddTo(const std::vector<Value>& keys, const std::vector<Addend>& added,
                        const std::vector<Value>& set) {
  std::vector<Increment> rows;
  rows.push_back({&table_, keys, added, set, {}});
  AddTo(std::move(rows));
}

namespace {

// Whether `row` names the same columns as `checked`, in the same order.
bool SameColumns(const Increment& row, const Increment& checked) {
  const auto same = [](const auto& a, const auto& b, const auto& name) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](auto& x, auto& y) { return name(x) == name(y); });
  };
  const auto column = [](const auto& value) -> const std::string& { return value.column; };
  const auto itself = [](const std::string& name) -> const std::string& { return name; };
  return same(row.keys, checked.keys, column) && same(row.added, checked.added, column) &&
         same(row.set, checked.set, column) &&
         same(row.removedWhenZero, checked.removedWhenZero, itself);
}

}  // namespace

void TableWriter::AddTo(std::vector<Increment> rows) {
  const auto check = [&](const std::string& column) {
    if (table_.FindColumn(column) == nullptr)
      throw DatabaseError(DatabaseErrorKind::Schema, "No column " + column + " in " + table_.name);
  };
  // A row naming the columns of the row checked before it is checked already: a slip's rows
  // come alike.
  const Increment* checked = nullptr;
  for (Increment& row : rows) {
    if (row.table != nullptr && row.table != &table_) {
      throw DatabaseError(DatabaseErrorKind::Schema,
                          "The keys given are not the keys of " + table_.name);
    }
    if (checked != nullptr && SameColumns(row, *checked)) {
      row.table = &table_;
      continue;
    }
    bool keysMatch = !row.keys.empty() && row.keys.size() == table_.keys.size();
    for (const Value& key : row.keys)
      keysMatch = keysMatch && IsKey(table_, key.column);
    if (!keysMatch) {
      throw DatabaseError(DatabaseErrorKind::Schema,
                          "The keys given are not the keys of " + table_.name);
    }
    for (const std::vector<Value>* group : {&row.keys, &row.set}) {
      for (const Value& v : *group)
        check(v.column);
    }
    for (const Addend& a : row.added)
      check(a.column);
    for (const std::string& column : row.removedWhenZero)
      check(column);
    row.table = &table_;
    checked = &row;
  }
  if (rows.size() == 1) {
    session_.AddTo(std::move(rows.front()));
    return;
  }
  session_.AddTo(std::move(rows));
}

}  // namespace database
