/*
 * Turns a list of column values into one update statement over the rows a query selects. Column
 * names are checked first, then the values pass through a one-row recordset in memory, which
 * converts them to the columns' types, and the converted values are handed to the query. Nothing
 * reaches the table before that last call, so a failure on the way leaves it as it was.
 */
#include "platform/components/query/RowsUpdate.h"

#include "platform/components/ComponentCall.h"
#include "platform/components/query/Stamp.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"

namespace components {

int64_t UpdateRowsWhere(database::Session& session, const database::TableDefinition& table,
                        const database::TableQuery& which,
                        const std::vector<RowWriter::ColumnValue>& sets) {
  if (table.keys.empty())
    ThrowFailure(com::E_INVALIDARG, "Table " + table.name + " has no key");
  std::vector<const database::Column*> columns;
  for (const RowWriter::ColumnValue& set : sets) {
    const database::Column* column = table.FindColumn(set.column);
    if (column == nullptr)
      ThrowFailure(com::E_INVALIDARG, "No column \"" + set.column + "\" in table " + table.name);
    columns.push_back(column);
  }
  // The update time goes last, behind the columns of `sets`, so its index is sets.size(); the
  // stamping step below relies on that place.
  if (const database::Column* stamp = table.FindColumn(table.name + "UpdateTime"))
    columns.push_back(stamp);

  // The values go through a row of the columns' own fields, converted and checked as a row
  // written through the record writer is.
  std::vector<ado::FieldInfo> fields;
  fields.reserve(columns.size());
  for (const database::Column* column : columns)
    fields.push_back(database::SchemaCatalogue::Field(column->name, column->type));
  ado::RecordsetPtr row = ado::MakeRecordset(fields);
  row->AddNew();
  try {
    for (size_t i = 0; i < sets.size(); ++i)
      row->SetValue(static_cast<int32_t>(i), sets[i].value);
  } catch (const com::ComError&) {
    // A value that fits no column matters only when there is a row to put it on, so the failure is
    // passed on only after a count finds one.
    if (which.Count(session) == 0)
      return 0;  // nothing to write the value on
    throw;
  }
  if (columns.size() > sets.size())
    row->SetValue(static_cast<int32_t>(sets.size()), com::Variant::Date(Stamp::NowOleDate()));
  row->Update();

  std::vector<database::TableQuery::Assignment> assignments;
  assignments.reserve(columns.size());
  // Fields were made in the order of `columns`, so index i names the same column in both.
  for (size_t i = 0; i < columns.size(); ++i)
    assignments.push_back({columns[i]->name, row->ValueRef(static_cast<int32_t>(i))});
  return which.Update(session, assignments);
}

}  // namespace components
