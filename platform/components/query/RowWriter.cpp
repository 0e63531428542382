#include "platform/components/query/RowWriter.h"

#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ado/FieldsKeyed.h"
#include "platform/complus/CallScope.h"
#include "platform/components/ComponentCall.h"
#include "platform/components/query/Stamp.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/Names.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/TableQuery.h"
#include "platform/database/TableWriter.h"
#include "platform/database/Transaction.h"

namespace components {
namespace {

constexpr size_t kMadeFieldsLimit = 256;
// Rows copied into the table's layout before they are written.
constexpr int32_t kInsertChunk = 256;

// What undoes a write of Scope::EachWrite that fails: a savepoint of its own; or, written straight
// into the transaction of the business call on the session (no savepoint of another between),
// where a failed statement undoes itself (SQLite), the call: a write that fails once one of its
// statements has run dooms the call, whose whole transaction then rolls back, so nothing of it
// can be committed and no savepoint is sent for it. A write that fails before any of its
// statements ran leaves the call to its votes, as with a savepoint. Inside a savepoint of its
// caller's the write keeps its own: the caller may roll its part back and go on.
class WriteUndo {
 public:
  WriteUndo(database::Session& session, bool ownUndo) {
    if (!ownUndo)
      return;
    if (session.dialect().UndoesAFailedStatement() && session.transactionDepth() == 1 &&
        complus::CallScope::CurrentSession().get() == &session) {
      byCall_ = true;
      return;
    }
    transaction_.emplace(session);
  }
  ~WriteUndo() {
    if (byCall_ && writing_ && !done_)
      complus::CallScope::Doom();
  }
  WriteUndo(const WriteUndo&) = delete;
  WriteUndo& operator=(const WriteUndo&) = delete;

  // The write's statements start running.
  void Writing() { writing_ = true; }
  void Commit() {
    if (transaction_)
      transaction_->Commit();
    done_ = true;
  }

 private:
  std::optional<database::Transaction> transaction_;
  bool byCall_ = false;
  bool writing_ = false;
  bool done_ = false;
};

// Whether a write of one statement needs a savepoint of its own: not where a failed statement
// undoes itself.
bool NeedsOwnUndo(RowWriter::Scope scope, const database::Session& session) {
  return scope == RowWriter::Scope::EachWrite && !session.dialect().UndoesAFailedStatement();
}

}  // namespace

RowWriter::RowWriter(database::Session& session, const database::TableDefinition& table,
                     Scope scope)
    : session_(session), table_(table), scope_(scope) {}

std::string RowWriter::UpdateTimeColumn() const {
  const database::Column* column = table_.FindColumn(table_.name + "UpdateTime");
  return column != nullptr ? column->name : std::string();
}

std::string RowWriter::HistoryColumn() const {
  if (table_.identity.empty())
    return {};
  const database::Column* column = table_.FindColumn(table_.name + "OldID");
  return column != nullptr ? column->name : std::string();
}

ado::RecordsetPtr RowWriter::RowOf(const std::vector<std::string>& columns) const {
  // Writers are made per call and write a row or a few, of the same columns call after call:
  // the fields of each set of columns are made once per thread (a bounded cache).
  using Key = std::pair<const database::TableDefinition*, std::vector<std::string>>;
  thread_local std::map<Key, ado::SharedFields> made;
  Key key(&table_, columns);
  auto found = made.find(key);
  if (found == made.end()) {
    std::vector<ado::FieldInfo> fields;
    for (const std::string& name : columns) {
      const database::Column* column = table_.FindColumn(name);
      if (column == nullptr)
        ThrowFailure(com::E_INVALIDARG, "No column \"" + name + "\" in table " + table_.name);
      fields.push_back(database::SchemaCatalogue::Field(column->name, column->type));
    }
    if (made.size() >= kMadeFieldsLimit)
      made.clear();
    found = made.emplace(std::move(key), ado::MakeFields(fields)).first;
  }
  return ado::MakeRecordset(found->second);
}

ado::RecordsetPtr RowWriter::RowOfColumns(const std::vector<bool>& present,
                                          const std::string& added) const {
  // An update writes the same columns row after row: their fields are found by which of the
  // table's columns are present, without naming them again (a bounded cache per thread).
  const auto fieldsOf = [&] {
    std::vector<ado::FieldInfo> fields;
    for (size_t c = 0; c < present.size(); ++c) {
      if (present[c]) {
        const database::Column& column = table_.columns[c];
        fields.push_back(database::SchemaCatalogue::Field(column.name, column.type));
      }
    }
    if (!added.empty()) {
      const database::Column* column = table_.FindColumn(added);
      fields.push_back(database::SchemaCatalogue::Field(column->name, column->type));
    }
    return ado::MakeFields(fields);
  };
  // Only the catalogue's tables, which live as long as the process, are known by address.
  if (!database::SchemaCatalogue::Instance().Holds(table_))
    return ado::MakeRecordset(fieldsOf());
  using Key = std::tuple<const database::TableDefinition*, std::vector<bool>, std::string>;
  thread_local std::map<Key, ado::SharedFields> made;
  Key key(&table_, present, added);
  auto found = made.find(key);
  if (found == made.end()) {
    if (made.size() >= kMadeFieldsLimit)
      made.clear();
    found = made.emplace(std::move(key), fieldsOf()).first;
  }
  return ado::MakeRecordset(found->second);
}

void RowWriter::CheckKeys(const ado::Recordset& row) const {
  std::vector<int32_t> fields;
  CheckKeys(row, fields);
}

void RowWriter::CheckKeys(const ado::Recordset& row, std::vector<int32_t>& fields) const {
  if (table_.keys.empty())
    ThrowFailure(com::E_INVALIDARG, "Table " + table_.name + " has no key");
  for (size_t k = 0; k < table_.keys.size(); ++k) {
    const std::string& key = table_.keys[k];
    if (k == fields.size()) {
      const int32_t field = row.FieldIndex(key);
      if (field < 0)
        ThrowFailure(com::E_INVALIDARG, "The row lacks the key " + key + " of " + table_.name);
      fields.push_back(field);
    }
    const com::Variant& value = row.ValueRef(fields[k]);
    if (value.IsNull() || value.IsEmpty())
      ThrowFailure(com::E_INVALIDARG, "The key " + key + " of " + table_.name + " is not set");
  }
}

bool RowWriter::HasTableLayout(const ado::Recordset& rows) const {
  const auto compare = [&] {
    if (rows.FieldCount() != static_cast<int32_t>(table_.columns.size()))
      return false;
    for (size_t c = 0; c < table_.columns.size(); ++c) {
      const database::Column& column = table_.columns[c];
      const ado::FieldInfo& field = rows.Field(static_cast<int32_t>(c));
      if (field.name != column.name || field.type != column.type.adoType() ||
          field.definedSize != column.type.adoSize())
        return false;
    }
    return true;
  };
  // The same layout comes row after row: its answer is kept by it (the catalogue's tables only,
  // whose definitions live as long as the process).
  if (!database::SchemaCatalogue::Instance().Holds(table_))
    return compare();
  return *ado::FieldsKeyed<bool>::Get({&rows}, &table_, "TableLayout", compare);
}

std::vector<int32_t> RowWriter::InsertLater(ado::RecordsetPtr rows, bool ids) {
  if (!session_.InTransaction() || rows->RecordCount() == 0 || !HistoryColumn().empty())
    return Insert(*rows);
  // Rows in the table's layout carry the id column: there each takes the id reserved for it.
  const int identityAt =
      table_.identity.empty() || !HasTableLayout(*rows) ? -1 : rows->FieldIndex(table_.identity);
  const int32_t count = rows->RecordCount();
  std::vector<int32_t> reserved;
  if (ids && identityAt >= 0) {
    for (int32_t r = 0; r < count; ++r) {
      const std::optional<int64_t> id = session_.ReserveId(table_);
      if (!id)
        break;
      reserved.push_back(static_cast<int32_t>(*id));
    }
  }
  const bool withIds = !reserved.empty() && reserved.size() == static_cast<size_t>(count);
  if (ids && !withIds)
    return Insert(*rows);
  if (withIds) {
    size_t r = 0;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext(), ++r) {
      rows->SetValue(identityAt, com::Variant(reserved[r]));
      rows->Update();
    }
    rows->MoveFirst();
  }
  // At the commit a failing write rolls the whole transaction back: it needs no undo of its own.
  // Rows under ids handed out are numbered by the database all the same (the statements carry
  // no id): with the write lock held since and nothing else inserted, it gives each row the id
  // it was handed, which the write checks.
  session_.InsertLater(
      table_, std::move(rows),
      [table = &table_, scope = scope_, identityAt, withIds](database::Session& session,
                                                             ado::Recordset& kept, bool atCommit) {
        std::vector<int32_t> handedOut;
        if (withIds) {
          for (kept.MoveFirst(); !kept.IsEOF(); kept.MoveNext())
            handedOut.push_back(kept.ValueRef(identityAt).ToI4());
        }
        const std::vector<int32_t> given =
            RowWriter(session, *table, atCommit ? Scope::Caller : scope).Insert(kept);
        if (withIds && given != handedOut) {
          if (!atCommit)
            complus::CallScope::Doom();  // the rows are in: the call must not commit them
          throw database::DatabaseError(
              database::DatabaseErrorKind::Other,
              "The rows of " + table->name + " did not take the ids handed out for them");
        }
      },
      withIds);
  if (!withIds)
    return std::vector<int32_t>(static_cast<size_t>(count), 0);
  return reserved;
}

std::vector<int32_t> RowWriter::Insert(ado::Recordset& rows, database::TableWriter::Ids keep) {
  const std::string updateTime = UpdateTimeColumn();
  const std::string history = HistoryColumn();
  const int historyAt = history.empty() ? -1 : table_.ColumnIndex(history);
  // What is kept to be added to the table is written first, outside the write: a savepoint the
  // write rolls back would take it along.
  session_.SettleIncrements(table_);
  // One row of a table without a history column is one statement, which needs no savepoint of
  // its own where a failing statement is undone by itself.
  const bool oneStatement =
      historyAt < 0 && rows.RecordCount() == 1 && session_.dialect().UndoesAFailedStatement();
  WriteUndo undo(session_, scope_ == Scope::EachWrite && !oneStatement);
  database::TableWriter writer(session_, table_);
  std::vector<int32_t> ids;
  std::vector<bool> newHistory;
  const auto noteHistory = [&](const com::Variant& given) {
    newHistory.push_back(given.IsNull() || given.IsEmpty() || given.ToI4() == 0);
  };
  const auto keptIds = [&](ado::Recordset& written) {
    const int identityAt = table_.ColumnIndex(table_.identity);
    std::vector<int32_t> kept;
    for (written.MoveFirst(); !written.IsEOF(); written.MoveNext())
      kept.push_back(written.GetValue(identityAt).ToI4());
    return kept;
  };
  const double now = Stamp::NowOleDate();
  stamped_ = updateTime.empty() ? 0 : now;
  if (HasTableLayout(rows)) {
    // Rows already in the table's layout hold values its fields admit (a recordset checks each
    // value it takes against its field): they are written as they are, the update time stamped
    // as they go, with no copy.
    if (historyAt >= 0 && !(rows.IsBOF() && rows.IsEOF())) {
      for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
        noteHistory(rows.ValueRef(historyAt));
    }
    undo.Writing();
    ids = updateTime.empty() ? writer.Insert(rows, keep)
                             : writer.Insert(rows, keep, {updateTime, com::Variant::Date(now)});
    if (keep == database::TableWriter::Ids::Keep && !table_.identity.empty())
      ids = keptIds(rows);
    if (ids.empty())
      ids.assign(static_cast<size_t>(rows.RecordCount()), 0);
    rows.MoveFirst();
  } else {
    ids = InsertCopies(writer, rows, keep, now, noteHistory, keptIds, [&] { undo.Writing(); });
  }

  // A new row of its own history names itself: the row is this call's own, not yet seen by any
  // other writer, so it is set by its id with no read first.
  for (size_t i = 0; i < newHistory.size(); ++i) {
    if (!newHistory[i])
      continue;
    const com::Variant id(ids[i]);
    const com::Variant stamp = com::Variant::Date(Stamp::NowOleDate());
    std::vector<database::TableQuery::Assignment> sets{{history, id}};
    if (!updateTime.empty())
      sets.push_back({updateTime, stamp});
    database::TableQuery row(table_);
    row.Where(table_.identity, id);
    row.Update(session_, sets);
  }
  undo.Commit();
  return ids;
}

template <class NoteHistory, class KeptIds, class Writing>
std::vector<int32_t> RowWriter::InsertCopies(database::TableWriter& writer, ado::Recordset& rows,
                                             database::TableWriter::Ids keep, double now,
                                             NoteHistory noteHistory, KeptIds keptIds,
                                             Writing writing) {
  // The caller's rows are copied into the table's own layout: column widths and types are
  // enforced there, and the stamps never touch the caller's recordset. The layout is the
  // table's columns in order, so a column's position is its field's; the caller's fields are
  // found by name once, not per row. They go in a few hundred at a time, so a slip of twenty
  // thousand lines is never held twice; a row that does not fit fails the write with what went
  // before it rolled back.
  const std::string updateTime = UpdateTimeColumn();
  const std::string history = HistoryColumn();
  const int updateTimeAt = updateTime.empty() ? -1 : table_.ColumnIndex(updateTime);
  const int historyAt = history.empty() ? -1 : table_.ColumnIndex(history);
  std::vector<int32_t> fields;  // per column: the caller's field, or -1
  fields.reserve(table_.columns.size());
  for (size_t c = 0; c < table_.columns.size(); ++c) {
    fields.push_back(ado::FieldIndexNear(rows, table_.columns[c].name, static_cast<int32_t>(c)));
  }

  std::vector<int32_t> ids;
  ado::RecordsetPtr copy = database::SchemaCatalogue::Instance().EmptyRecordset(table_);
  const auto flush = [&] {
    const int32_t count = copy->RecordCount();
    if (count == 0)
      return;
    writing();
    std::vector<int32_t> written = writer.Insert(*copy, keep);
    if (keep == database::TableWriter::Ids::Keep && !table_.identity.empty())
      written = keptIds(*copy);
    if (written.empty())
      written.assign(static_cast<size_t>(count), 0);
    ids.insert(ids.end(), written.begin(), written.end());
    copy = database::SchemaCatalogue::Instance().EmptyRecordset(table_);
  };
  if (!(rows.IsBOF() && rows.IsEOF())) {
    std::vector<com::Variant> values;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
      values.clear();
      values.reserve(fields.size());
      const std::span<const com::Variant> row = rows.RowValues();
      for (const int32_t field : fields) {
        if (field >= 0)
          values.push_back(row[static_cast<size_t>(field)]);
        else
          values.push_back(com::Variant::Null());
      }
      if (updateTimeAt >= 0)
        values[static_cast<size_t>(updateTimeAt)] = com::Variant::Date(now);
      copy->AppendRow(values);
      if (historyAt >= 0)
        noteHistory(copy->GetValue(historyAt));
      if (copy->RecordCount() >= kInsertChunk)
        flush();
    }
    rows.MoveFirst();
  }
  flush();
  return ids;
}

RowWriter::UpdatedColumns RowWriter::ColumnsToUpdate(const ado::Recordset& rows) const {
  UpdatedColumns columns;
  const std::string updateTime = UpdateTimeColumn();
  std::vector<bool> present(table_.columns.size());
  columns.sources.reserve(table_.columns.size() + 1);
  for (size_t c = 0; c < table_.columns.size(); ++c) {
    const database::Column& column = table_.columns[c];
    const int32_t field = ado::FieldIndexNear(rows, column.name, static_cast<int32_t>(c));
    if (field >= 0) {
      present[c] = true;
      columns.sources.push_back(database::SameName(column.name, updateTime) ? -1 : field);
    }
  }
  const bool stampAdded = !updateTime.empty() && rows.FieldIndex(updateTime) < 0;
  if (stampAdded)
    columns.sources.push_back(-1);
  columns.layout = RowOfColumns(present, stampAdded ? updateTime : std::string());
  return columns;
}

void RowWriter::Update(const ado::Recordset& row) {
  CheckKeys(row);
  auto [copy, sources] = ColumnsToUpdate(row);
  std::vector<com::Variant> values;
  values.reserve(sources.size());
  for (const int32_t source : sources) {
    values.push_back(source >= 0 ? row.ValueRef(source) : com::Variant::Date(Stamp::NowOleDate()));
  }
  copy->AppendRow(values);

  // One statement, after the kept increments of the table are written (TableWriter::Update).
  std::optional<database::Transaction> transaction;
  if (NeedsOwnUndo(scope_, session_))
    transaction.emplace(session_);
  if (database::TableWriter(session_, table_).Update(*copy) == 0) {
    ThrowFailure(com::E_FAIL, "No row of " + table_.name + " has the key of the row to update");
  }
  if (transaction)
    transaction->Commit();
}

bool RowWriter::HasColumnTypes(const ado::Recordset& rows) const {
  const auto compare = [&] {
    for (size_t c = 0; c < table_.columns.size(); ++c) {
      const database::Column& column = table_.columns[c];
      const int32_t field = ado::FieldIndexNear(rows, column.name, static_cast<int32_t>(c));
      if (field < 0)
        continue;
      const ado::FieldInfo& info = rows.Field(field);
      if (info.type != column.type.adoType() || info.definedSize != column.type.adoSize())
        return false;
    }
    return true;
  };
  if (!database::SchemaCatalogue::Instance().Holds(table_))
    return compare();
  return *ado::FieldsKeyed<bool>::Get({&rows}, &table_, "ColumnTypes", compare);
}

void RowWriter::CheckEveryKey(ado::Recordset& rows) const {
  // The key fields are found by name on the first row; every row has its fields.
  std::vector<int32_t> keyFields;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
    CheckKeys(rows, keyFields);
  rows.MoveFirst();
}

void RowWriter::UpdateEach(ado::Recordset& rows) {
  if (rows.IsBOF() && rows.IsEOF())
    return;
  CheckEveryKey(rows);
  const com::Variant now = com::Variant::Date(Stamp::NowOleDate());
  const std::string updateTime = UpdateTimeColumn();
  database::TableWriter writer(session_, table_);
  // Rows whose fields hold the columns' own types (each value was checked against its field as
  // the recordset took it) are written where they are, the update time bound as a stamp; others
  // are copied into the columns' types first, as Update copies its row.
  ado::RecordsetPtr copy;
  if (!HasColumnTypes(rows)) {
    auto [layout, sources] = ColumnsToUpdate(rows);
    copy = layout;
    std::vector<com::Variant> values;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
      const std::span<const com::Variant> row = rows.RowValues();
      values.clear();
      values.reserve(sources.size());  // AppendRow takes the buffer
      for (const int32_t source : sources)
        values.push_back(source >= 0 ? row[static_cast<size_t>(source)] : now);
      copy->AppendRow(values);
    }
    rows.MoveFirst();
  }
  WriteUndo undo(session_, scope_ == Scope::EachWrite);
  undo.Writing();
  const int64_t changed = copy != nullptr      ? writer.UpdateRows(*copy)
                          : updateTime.empty() ? writer.UpdateRows(rows)
                                               : writer.UpdateRows(rows, {updateTime, now});
  if (changed != rows.RecordCount())
    ThrowFailure(com::E_FAIL, "No row of " + table_.name + " has the key of a row to update");
  undo.Commit();
}

void RowWriter::Delete(const ado::Recordset& row) {
  CheckKeys(row);
  database::TableQuery query(table_);
  for (const std::string& key : table_.keys)
    query.Where(key, row.GetValue(key));
  std::optional<database::Transaction> transaction;
  if (NeedsOwnUndo(scope_, session_))
    transaction.emplace(session_);
  query.Delete(session_);
  if (transaction)
    transaction->Commit();
}

int64_t RowWriter::DeleteWhere(const database::TableQuery& which) {
  std::optional<database::Transaction> transaction;
  if (NeedsOwnUndo(scope_, session_))
    transaction.emplace(session_);
  const int64_t deleted = which.Delete(session_);
  if (transaction)
    transaction->Commit();
  return deleted;
}

int64_t RowWriter::UpdateWhere(const database::TableQuery& query,
                               const std::vector<ColumnValue>& sets) {
  if (table_.keys.empty())
    ThrowFailure(com::E_INVALIDARG, "Table " + table_.name + " has no key");

  // The keys of the rows first, then one keyed update each: the select is done before the
  // first write, inside the same transaction, the rows locked where writers run side by side,
  // so that no other writer changes them between.
  database::Transaction transaction(session_);
  std::vector<std::vector<com::Variant>> keys;
  {
    database::Statement rows = query.Prepare(session_, true);
    while (rows.Step()) {
      std::vector<com::Variant> key;
      for (const std::string& name : table_.keys)
        key.push_back(rows.Get(table_.ColumnIndex(name)));
      keys.push_back(std::move(key));
    }
  }

  std::vector<std::string> columns(table_.keys.begin(), table_.keys.end());
  for (const ColumnValue& set : sets)
    columns.push_back(set.column);
  const std::string updateTime = UpdateTimeColumn();
  if (!updateTime.empty())
    columns.push_back(updateTime);

  database::TableWriter writer(session_, table_);
  int64_t changed = 0;
  for (const std::vector<com::Variant>& key : keys) {
    ado::RecordsetPtr row = RowOf(columns);
    row->AddNew();
    for (size_t i = 0; i < key.size(); ++i)
      row->SetValue(static_cast<int32_t>(i), key[i]);
    for (const ColumnValue& set : sets)
      row->SetValue(set.column, set.value);
    if (!updateTime.empty())
      row->SetValue(updateTime, com::Variant::Date(Stamp::NowOleDate()));
    row->Update();
    row->MoveFirst();
    changed += writer.Update(*row);
  }
  transaction.Commit();
  return changed;
}

}  // namespace components
