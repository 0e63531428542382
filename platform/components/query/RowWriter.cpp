#include "platform/components/query/RowWriter.h"

#include "platform/components/ComponentCall.h"
#include "platform/components/query/Stamp.h"
#include "platform/database/Names.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/TableQuery.h"
#include "platform/database/TableWriter.h"
#include "platform/database/Transaction.h"

namespace components {

RowWriter::RowWriter(database::Session& session, const database::TableDefinition& table)
    : session_(session), table_(table) {}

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
  std::vector<ado::FieldInfo> fields;
  for (const std::string& name : columns) {
    const database::Column* column = table_.FindColumn(name);
    if (column == nullptr)
      ThrowFailure(com::E_INVALIDARG, "No column \"" + name + "\" in table " + table_.name);
    fields.push_back(database::SchemaCatalogue::Field(column->name, column->type));
  }
  ado::RecordsetPtr row = ado::MakeRecordset(fields);
  row->AddNew();
  return row;
}

void RowWriter::CheckKeys(const ado::Recordset& row) const {
  if (table_.keys.empty())
    ThrowFailure(com::E_INVALIDARG, "Table " + table_.name + " has no key");
  for (const std::string& key : table_.keys) {
    const int32_t field = row.FieldIndex(key);
    if (field < 0)
      ThrowFailure(com::E_INVALIDARG, "The row lacks the key " + key + " of " + table_.name);
    const com::Variant value = row.GetValue(field);
    if (value.IsNull() || value.IsEmpty())
      ThrowFailure(com::E_INVALIDARG, "The key " + key + " of " + table_.name + " is not set");
  }
}

std::vector<int32_t> RowWriter::Insert(ado::Recordset& rows) {
  // The caller's rows are copied into the table's own layout: column widths and types are
  // enforced there, and the stamps never touch the caller's recordset.
  const std::string updateTime = UpdateTimeColumn();
  const std::string history = HistoryColumn();
  ado::RecordsetPtr copy = database::SchemaCatalogue::Instance().EmptyRecordset(table_.name);
  std::vector<bool> newHistory;
  const double now = Stamp::NowOleDate();
  if (!(rows.IsBOF() && rows.IsEOF())) {
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
      copy->AddNew();
      for (const database::Column& column : table_.columns) {
        const int32_t field = rows.FieldIndex(column.name);
        if (field >= 0)
          copy->SetValue(column.name, rows.GetValue(field));
      }
      if (!updateTime.empty())
        copy->SetValue(updateTime, com::Variant::Date(now));
      if (!history.empty()) {
        const com::Variant given = copy->GetValue(history);
        newHistory.push_back(given.IsNull() || given.IsEmpty() || given.ToI4() == 0);
      }
      copy->Update();
    }
    rows.MoveFirst();
  }

  database::Transaction transaction(session_);
  std::vector<int32_t> ids = database::TableWriter(session_, table_).Insert(*copy);
  if (ids.empty())
    ids.assign(static_cast<size_t>(copy->RecordCount()), 0);
  for (size_t i = 0; i < newHistory.size(); ++i) {
    if (!newHistory[i])
      continue;
    database::TableQuery row(table_);
    row.Where(table_.identity, com::Variant(ids[i]));
    UpdateWhere(row, {{history, com::Variant(ids[i])}});
  }
  transaction.Commit();
  return ids;
}

void RowWriter::Update(const ado::Recordset& row) {
  CheckKeys(row);
  std::vector<std::string> columns;
  for (const database::Column& column : table_.columns) {
    if (row.FieldIndex(column.name) >= 0)
      columns.push_back(column.name);
  }
  const std::string updateTime = UpdateTimeColumn();
  if (!updateTime.empty() && row.FieldIndex(updateTime) < 0)
    columns.push_back(updateTime);
  ado::RecordsetPtr copy = RowOf(columns);
  for (const std::string& name : columns) {
    if (database::SameName(name, updateTime))
      copy->SetValue(name, com::Variant::Date(Stamp::NowOleDate()));
    else
      copy->SetValue(name, row.GetValue(name));
  }
  copy->Update();
  copy->MoveFirst();

  database::Transaction transaction(session_);
  if (database::TableWriter(session_, table_).Update(*copy) == 0) {
    ThrowFailure(com::E_FAIL, "No row of " + table_.name + " has the key of the row to update");
  }
  transaction.Commit();
}

void RowWriter::Delete(const ado::Recordset& row) {
  CheckKeys(row);
  database::TableQuery query(table_);
  for (const std::string& key : table_.keys)
    query.Where(key, row.GetValue(key));
  database::Transaction transaction(session_);
  query.Delete(session_);
  transaction.Commit();
}

int64_t RowWriter::UpdateWhere(const database::TableQuery& query,
                               const std::vector<ColumnValue>& sets) {
  if (table_.keys.empty())
    ThrowFailure(com::E_INVALIDARG, "Table " + table_.name + " has no key");

  // The keys of the rows first, then one keyed update each: the select is done before the
  // first write, inside the same transaction so that no other writer changes the rows between.
  database::Transaction transaction(session_);
  std::vector<std::vector<com::Variant>> keys;
  {
    database::Statement rows = query.Prepare(session_);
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
