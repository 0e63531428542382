#include "platform/components/services/LockRows.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "platform/complus/CallScope.h"
#include "platform/components/ComponentCall.h"
#include "platform/components/query/Stamp.h"
#include "platform/components/services/LockConnection.h"
#include "platform/components/services/LockLeases.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/Dialect.h"
#include "platform/database/RecordsetLoader.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/StatementCache.h"
#include "platform/database/TableQuery.h"
#include "platform/database/TableWriter.h"
#include "platform/database/Transaction.h"

namespace components {
namespace {

std::vector<ado::FieldInfo> FieldsOf(const database::TableDefinition& table,
                                     const std::vector<std::string>& columns) {
  std::vector<ado::FieldInfo> fields;
  for (const std::string& name : columns) {
    const database::Column* column = table.FindColumn(name);
    if (column == nullptr)
      ThrowFailure(com::E_INVALIDARG, "No column \"" + name + "\" in table " + table.name);
    ado::FieldInfo field = database::SchemaCatalogue::Field(column->name, column->type);
    // Host names and program ids are the caller's; the store keeps them whole.
    field.definedSize = 0;
    fields.push_back(field);
  }
  return fields;
}

// The column `name` of `table`; E_INVALIDARG when it has none.
const database::Column& LockedColumn(const database::TableDefinition& table,
                                     const std::string& name) {
  const database::Column* found = table.FindColumn(name);
  if (found == nullptr)
    ThrowFailure(com::E_INVALIDARG, "No column \"" + name + "\" in table " + table.name);
  return *found;
}

// Locks of one table a call lets go when it has ended (LockRows::Release inside a call that
// holds the database's write lock): the task left for the end lets them go together.
struct LaterReleases {
  const database::TableDefinition* table;
  std::string idColumn;
  const LockRows::HolderColumns* columns;
  std::string what;
  std::vector<int32_t> numbers;
  size_t task = 0;  // its place among the call's tasks for the end
  bool started = false;
};

// The releases the call on this thread leaves for its end, while theirs is its last task.
thread_local std::weak_ptr<LaterReleases> openReleases;

// The text of a lock table's statement and the types of its parameters (1, 2, ... in order),
// made once per backend and shape: a request or a release runs one of a few statements, whose
// making (quoting, looking each column up by name) cost as much as running them.
struct KeptStatement {
  std::shared_ptr<const std::string> sql;
  size_t hash = 0;
  std::vector<database::ColumnType> types;
};

// The kept statement of `kind` for `table` whose parameters stand for the columns `names` on the
// backend of `dialect`, made by `make` the first time on this thread. `table` is known by its
// address and name: a constant of ServiceTables, which lives for the process.
const KeptStatement& Kept(const database::Dialect& dialect, const database::TableDefinition& table,
                          int kind, const std::vector<std::string_view>& names,
                          const std::function<KeptStatement()>& make) {
  struct Entry {
    std::type_index dialect;
    const database::TableDefinition* table;
    std::string tableName;
    int kind;
    std::vector<std::string> names;
    KeptStatement statement;
  };
  thread_local std::deque<Entry> kept;  // its entries stay where they are as it grows
  const std::type_index backend(typeid(dialect));
  for (const Entry& entry : kept) {
    if (entry.dialect == backend && entry.table == &table && entry.tableName == table.name &&
        entry.kind == kind &&
        std::equal(entry.names.begin(), entry.names.end(), names.begin(), names.end()))
      return entry.statement;
  }
  KeptStatement statement = make();
  statement.hash = database::StatementCache::TextHash(*statement.sql);
  kept.push_back(
      {backend, &table, table.name, kind, {names.begin(), names.end()}, std::move(statement)});
  return kept.back().statement;
}

// INSERT ... SELECT <values> WHERE NOT EXISTS (a row of `column`'s value, besides ...) RETURNING
// <id>, or its like (below), for LockRows::InsertWhereNone, parameters in the order its kept
// statement binds them.
KeptStatement InsertWhereNoneText(const database::Dialect& dialect,
                                  const database::TableDefinition& table,
                                  const std::vector<LockRows::Value>& values,
                                  const std::string& column,
                                  const std::optional<LockRows::Value>& besides) {
  KeptStatement made;
  // The values come as parameters of a SELECT, which gives the database no column to infer
  // their types from: each is given its column's.
  std::string names;
  std::string parameters;
  int index = 0;
  for (const LockRows::Value& v : values) {
    const database::Column& target = LockedColumn(table, v.column);
    const std::string separator = index == 0 ? "" : ", ";
    names += separator + dialect.QuoteIdentifier(target.name);
    parameters += separator + dialect.ParameterOf(++index, target);
    made.types.push_back(target.type);
  }
  const database::Column& key = LockedColumn(table, column);
  made.types.push_back(key.type);
  const std::string name = dialect.QuoteIdentifier(table.name);
  std::string other;
  if (besides) {
    const database::Column& kind = LockedColumn(table, besides->column);
    const std::string quoted = dialect.QuoteIdentifier(kind.name);
    other = " AND (" + quoted + " IS NULL OR " + quoted + " <> " +
            dialect.ParameterOf(index + 2, kind) + ")";
    made.types.push_back(kind.type);
  }
  const std::string id = dialect.QuoteIdentifier(table.identity);
  const std::string found = " FROM " + name + " WHERE " + dialect.QuoteIdentifier(key.name) +
                            " = " + dialect.ParameterOf(index + 1, key) + other;
  if (dialect.InsertSelectsThroughACopy()) {
    // One row of VALUES instead, under the id of a row the look finds, which the key refuses
    // (nothing is written then), or of none, which takes the next: the session's LastInsertId.
    // Only the key's conflict is passed over; any other constraint still fails the request.
    made.sql = std::make_shared<const std::string>(
        "INSERT INTO " + name + " (" + id + ", " + names + ") VALUES ((SELECT " + id + found +
        " LIMIT 1), " + parameters + ") ON CONFLICT (" + id + ") DO NOTHING");
    return made;
  }
  made.sql = std::make_shared<const std::string>(
      "INSERT INTO " + name + " (" + names + ") SELECT " + parameters +
      " WHERE NOT EXISTS (SELECT 1" + found + ") RETURNING " + id);
  return made;
}

// Kinds of kept statements; a DeleteOwn of n locks is kind kDeleteOwn + n.
constexpr int kInsertWhereNone = 0;
constexpr int kInsertWhereNoneBesides = 1;
constexpr int kDeleteOwn = 2;

// Deletes the locks of `numbers` this process holds in one statement; how many it deleted.
int64_t DeleteOwn(database::Session& store, const database::TableDefinition& table,
                  const std::string& idColumn, const LockRows::HolderColumns& columns,
                  const std::vector<int32_t>& numbers) {
  const std::vector<std::string_view> names{idColumn, columns.host, columns.bootId,
                                            columns.processId, columns.startToken};
  const KeptStatement& kept =
      Kept(store.dialect(), table, kDeleteOwn + static_cast<int>(numbers.size()), names, [&] {
        const database::Dialect& dialect = store.dialect();
        KeptStatement made;
        int index = 0;
        std::string ids;
        for (size_t i = 0; i < numbers.size(); ++i) {
          ids += (i == 0 ? "" : ", ") + dialect.Parameter(++index);
          made.types.push_back(LockedColumn(table, idColumn).type);
        }
        const database::Column& id = LockedColumn(table, idColumn);
        const std::string quoted = dialect.QuoteIdentifier(id.name);
        std::string sql = "DELETE FROM " + dialect.QuoteIdentifier(table.name) + " WHERE ";
        // Several ids are looked up as the range from the least to the greatest, each row of it
        // checked against the list: a list of ids that finds the rows (SQLite) is first copied
        // into a table of its own, made and dropped on every run.
        const int range = static_cast<int>(numbers.size() + names.size());
        if (numbers.size() > 1)
          sql += quoted + " BETWEEN " + dialect.Parameter(range) + " AND " +
                 dialect.Parameter(range + 1) + " AND +";
        sql += quoted + " IN (" + ids + ")";
        for (size_t i = 1; i < names.size(); ++i) {
          const database::Column& column = LockedColumn(table, std::string(names[i]));
          sql +=
              " AND " + dialect.QuoteIdentifier(column.name) + " = " + dialect.Parameter(++index);
          made.types.push_back(column.type);
        }
        made.types.insert(made.types.end(), 2, id.type);
        made.sql = std::make_shared<const std::string>(std::move(sql));
        return made;
      });
  const ProcessIdentity& self = ProcessIdentity::Current();
  database::Statement erase = store.Prepare(kept.sql, kept.hash);
  int index = 0;
  for (const int32_t number : numbers) {
    erase.Bind(index + 1, com::Variant(number), kept.types[index]);
    ++index;
  }
  for (const com::Variant& value : {com::Variant(self.host), com::Variant(self.bootId),
                                    com::Variant(self.processId), com::Variant(self.startToken)}) {
    erase.Bind(index + 1, value, kept.types[index]);
    ++index;
  }
  if (numbers.size() > 1) {
    const auto [least, greatest] = std::minmax_element(numbers.begin(), numbers.end());
    erase.Bind(index + 1, com::Variant(*least), kept.types[index]);
    erase.Bind(index + 2, com::Variant(*greatest), kept.types[index + 1]);
  }
  erase.Execute();
  return store.ChangedRows();
}

// Lets the locks go at the call's end: those this process holds in one statement of their own,
// where that is whole by itself (ServiceStore::WritesAlone); any other, or all where it is not,
// one by one as Release does (a lock already gone answering S_FALSE), each failure its own.
void ReleaseTogether(LaterReleases& later) {
  later.started = true;
  if (later.numbers.size() > 1) {
    try {
      auto store = ServiceStore::ThreadSession();
      if (ServiceStore::WritesAlone(*store, ServiceStore::Reach::OwnRow) &&
          DeleteOwn(*store, *later.table, later.idColumn, *later.columns, later.numbers) ==
              static_cast<int64_t>(later.numbers.size()))
        return;
    } catch (...) {
      // Each lock is let go by itself below.
    }
  }
  for (const int32_t number : later.numbers) {
    try {
      LockRows::Release(*later.table, later.idColumn, *later.columns, number, later.what);
    } catch (...) {
      // The call has ended; the next lock goes all the same.
    }
  }
}

// Leaves the release of lock `number` for the end of the call, beside the releases of the same
// table left just before it.
void ReleaseAtEnd(const database::TableDefinition& table, const std::string& idColumn,
                  const LockRows::HolderColumns& columns, int32_t number, const std::string& what) {
  const std::shared_ptr<LaterReleases> open = openReleases.lock();
  if (open && !open->started && open->task + 1 == complus::CallScope::TasksAtEnd() &&
      open->table == &table && open->idColumn == idColumn && open->columns == &columns &&
      open->what == what) {
    open->numbers.push_back(number);
    return;
  }
  auto later = std::make_shared<LaterReleases>(
      LaterReleases{&table, idColumn, &columns, what, {number}, complus::CallScope::TasksAtEnd()});
  openReleases = later;
  complus::CallScope::AtEnd([later] { ReleaseTogether(*later); });
}

}  // namespace

ado::RecordsetPtr LockRows::Read(database::Session& store, const database::TableQuery& which) {
  database::Statement rows = which.Prepare(store);
  return database::RecordsetLoader::Load(rows);
}

int32_t LockRows::Insert(database::Session& store, const database::TableDefinition& table,
                         const std::vector<Value>& values) {
  std::vector<std::string> columns;
  for (const Value& v : values)
    columns.push_back(v.column);
  ado::RecordsetPtr row = ado::MakeRecordset(FieldsOf(table, columns));
  row->AddNew();
  for (const Value& v : values)
    row->SetValue(v.column, v.value);
  row->Update();
  const std::vector<int32_t> ids = database::TableWriter(store, table).Insert(*row);
  return ids.at(0);
}

std::optional<int32_t> LockRows::InsertWhereNone(database::Session& store,
                                                 const database::TableDefinition& table,
                                                 const std::vector<Value>& values,
                                                 const std::string& column,
                                                 const com::Variant& value,
                                                 const std::optional<Value>& besides) {
  std::vector<std::string_view> names;
  names.reserve(values.size() + 2);
  for (const Value& v : values)
    names.push_back(v.column);
  names.push_back(column);
  if (besides)
    names.push_back(besides->column);
  const KeptStatement& kept =
      Kept(store.dialect(), table, besides ? kInsertWhereNoneBesides : kInsertWhereNone, names,
           [&] { return InsertWhereNoneText(store.dialect(), table, values, column, besides); });
  database::Statement insert = store.Prepare(kept.sql, kept.hash);
  int index = 0;
  for (const Value& v : values) {
    insert.Bind(index + 1, v.value, kept.types[index]);
    ++index;
  }
  insert.Bind(index + 1, value, kept.types[index]);
  if (besides)
    insert.Bind(index + 2, besides->value, kept.types[index + 1]);
  // Where the insert is one row of VALUES (InsertWhereNoneText), its id is the session's.
  if (store.dialect().InsertSelectsThroughACopy()) {
    insert.Execute();
    if (store.ChangedRows() == 0)
      return std::nullopt;
    return static_cast<int32_t>(store.LastInsertId());
  }
  if (!insert.Step())
    return std::nullopt;
  const int32_t id = insert.Get(0).ToI4();
  while (insert.Step()) {
  }
  return id;
}

void LockRows::Delete(database::Session& store, const database::TableDefinition& table,
                      int32_t id) {
  database::TableQuery row(table);
  row.Where(table.identity, com::Variant(id));
  row.Delete(store);
}

ado::RecordsetPtr LockRows::Describe(const database::TableDefinition& table, ado::Recordset& rows,
                                     const std::vector<std::string>& columns) {
  ado::RecordsetPtr info = ado::MakeRecordset(FieldsOf(table, columns));
  info->AddNew();
  for (const std::string& name : columns)
    info->SetValue(name, rows.GetValue(name));
  info->Update();
  info->MoveFirst();
  return info;
}

ProcessIdentity LockRows::HolderOf(ado::Recordset& rows, const HolderColumns& columns) {
  ProcessIdentity holder;
  holder.host = rows.GetValue(columns.host).ToText();
  holder.bootId = rows.GetValue(columns.bootId).ToText();
  holder.processId = rows.GetValue(columns.processId).ToI4();
  holder.startToken = rows.GetValue(columns.startToken).ToText();
  return holder;
}

bool LockRows::HolderIsGone(database::Session& store, ado::Recordset& rows,
                            const HolderColumns& columns) {
  const ProcessIdentity holder = HolderOf(rows, columns);
  // This process's own leases are renewed by its own thread for as long as it runs: one that
  // looks run out (the thread had no turn yet) is no sign of a holder that stopped.
  const bool self = holder.SameProcess(ProcessIdentity::Current());
  if (holder.IsGone() || (!self && LockLeases::HasRunOut(rows.GetValue(columns.leaseUntil))))
    return true;
  const com::Variant connection = rows.GetValue(columns.connection);
  return LockConnection::Gone(
      store, connection.IsNull() || connection.IsEmpty() ? std::string() : connection.ToText());
}

bool LockRows::HeldBy(ado::Recordset& rows, const HolderColumns& columns,
                      const std::string& owner) {
  return HolderOf(rows, columns).SameProcess(ProcessIdentity::Current()) &&
         rows.GetValue(columns.owner).ToText() == owner;
}

std::vector<LockRows::Value> LockRows::NewHolder(const database::Session& store,
                                                 const HolderColumns& columns,
                                                 const std::string& owner) {
  LockLeases::KeepRenewing();
  const ProcessIdentity& self = ProcessIdentity::Current();
  return {{columns.connection, com::Variant(LockConnection::Current(store))},
          {columns.host, com::Variant(self.host)},
          {columns.bootId, com::Variant(self.bootId)},
          {columns.processId, com::Variant(self.processId)},
          {columns.startToken, com::Variant(self.startToken)},
          {columns.owner, com::Variant(owner)},
          {columns.leaseUntil, com::Variant::Date(LockLeases::Until())}};
}

com::HRESULT LockRows::Release(const database::TableDefinition& table, const std::string& idColumn,
                               const HolderColumns& columns, int32_t number,
                               const std::string& what) {
  // Inside a call that holds the database's write lock (or row locks) the lock goes when the
  // call has ended: what the call wrote under it is committed by then, and the store's
  // transaction does not lengthen the time other writers wait for the call.
  if (ServiceStore::CallHoldsWriteLock()) {
    ReleaseAtEnd(table, idColumn, columns, number, what);
    return com::S_OK;
  }
  auto store = ServiceStore::ThreadSession();
  // The common case, a lock this process holds, in one statement; the row is read only when it
  // is gone or another's.
  const auto deleteOwn = [&] { return DeleteOwn(*store, table, idColumn, columns, {number}); };
  // Where one statement is whole by itself, that delete needs no BEGIN and COMMIT of the store.
  const bool triedAlone = ServiceStore::WritesAlone(*store, ServiceStore::Reach::OwnRow);
  if (triedAlone && deleteOwn() > 0)
    return com::S_OK;
  database::Transaction transaction(*store);
  if (!ServiceStore::Start(*store, ServiceStore::WhenBusy::Defer)) {
    // The caller's call holds writes and the store is busy: the lock goes when the call ends.
    transaction.Rollback();
    ReleaseAtEnd(table, idColumn, columns, number, what);
    return com::S_OK;
  }
  database::TableQuery lock(table);
  lock.Where(idColumn, com::Variant(number));
  if (!triedAlone && deleteOwn() > 0) {
    transaction.Commit();
    return com::S_OK;
  }
  ado::RecordsetPtr rows = Read(*store, lock);
  if (rows->IsBOF() && rows->IsEOF())
    return com::S_FALSE;
  rows->MoveFirst();
  const ProcessIdentity holder = HolderOf(*rows, columns);
  if (!holder.SameProcess(ProcessIdentity::Current()) && !HolderIsGone(*store, *rows, columns)) {
    ThrowFailure(com::E_ACCESSDENIED, what + " " + std::to_string(number) + " is held by process " +
                                          std::to_string(holder.processId) + " on " + holder.host);
  }
  Delete(*store, table, number);
  transaction.Commit();
  return com::S_OK;
}

}  // namespace components
