/*
 * Builds and opens the version queries behind the readers. Read takes a list of history ids and a
 * period, checks them, drops repeated ids and selects the versions that overlap the period; ReadAt
 * takes equality conditions and a single date. Both open their query on the calling thread's
 * database session, while an empty id list is answered from the schema alone, without a query.
 */
#include "platform/components/masters/MasterVersions.h"

#include <algorithm>

#include "platform/components/query/QueryConditions.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"

namespace components {
namespace {

// No rows, of the fields `columns` of `table` (each once, as a query selecting them answers).
ado::RecordsetPtr EmptyOf(const database::TableDefinition& table,
                          std::span<const std::string_view> columns) {
  std::vector<const database::Column*> found;
  for (const std::string_view name : columns) {
    const database::Column* column = table.FindColumn(name);
    if (column == nullptr) {
      ThrowFailure(com::E_INVALIDARG,
                   "No column \"" + std::string(name) + "\" of table " + table.name + " to answer");
    }
    // Repeats are found by the column they resolve to: A, B, A gives the fields A, B.
    if (std::find(found.begin(), found.end(), column) == found.end())
      found.push_back(column);
  }
  std::vector<ado::FieldInfo> fields;
  fields.reserve(found.size());
  for (const database::Column* column : found)
    fields.push_back(database::SchemaCatalogue::Field(column->name, column->type));
  return ado::MakeRecordset(fields);
}

}  // namespace

ado::RecordsetPtr MasterVersions::Read(const ComponentInfo& who, std::string_view table,
                                       std::string_view idColumn, int32_t count, const int32_t* ids,
                                       int32_t fromDate, int32_t toDate,
                                       const std::vector<QuerySource::Fixed>& fixed,
                                       std::span<const std::string_view> columns) {
  if (count > 0 && ids == nullptr)
    ThrowFailure(com::E_POINTER, "No ids to read from " + std::string(table));
  if (count < 0)
    ThrowFailure(com::E_INVALIDARG, "A negative count of ids");
  if (toDate < fromDate) {
    ThrowFailure(com::E_INVALIDARG, "The period " + std::to_string(fromDate) + " to " +
                                        std::to_string(toDate) + " ends before it starts");
  }
  // The checks above run first, so a reversed period fails even for an empty list. Without the
  // early returns for count 0 the query would have no id condition to limit its rows.
  if (count == 0 && columns.empty())
    return database::SchemaCatalogue::Instance().EmptyRecordset(table);

  QuerySource source = QuerySource::ForTable(table);
  if (count == 0)
    return EmptyOf(*source.table, columns);
  source.fixed = fixed;
  // Both names are copied out before source is moved into the query, as the bounds and the sort
  // still need them.
  const std::string from = source.validFrom;
  const std::string to = source.validTo;
  const auto query = com::MakeObject<QueryConditions>(who, std::move(source), false);
  for (const std::string_view column : columns)
    ComponentCall::Check(query->SelectColumn(std::string(column)));
  // Each id once: a slip's lines name the same product or warehouse many times, often line after
  // line (a repeat of the id before is dropped before the sort).
  std::vector<int32_t> distinct;
  distinct.reserve(static_cast<size_t>(count));
  for (const int32_t id : std::span<const int32_t>(ids, static_cast<size_t>(count))) {
    // Ids 7, 7, 3, 7 become 7, 3, 7 here, then 3, 7 after the sort and unique.
    if (distinct.empty() || distinct.back() != id)
      distinct.push_back(id);
  }
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  const std::string column(idColumn);
  // The ids are alternatives of one condition: a row needs to match just one of them.
  for (const int32_t id : distinct)
    ComponentCall::Check(query->AddOrValue(column, com::Variant(id), -1));
  // A version [start, end) meets the days fromDate..toDate when start <= toDate and
  // end > fromDate.
  ComponentCall::Check(query->UpperBound(from, com::Variant(toDate), -1));
  // The end day is exclusive: for the period 20..25, a version [10, 20) fails 20 > 20 and is left
  // out, while its successor [20, 30) passes both tests.
  ComponentCall::Check(query->LowerBound(to, com::Variant(fromDate), 0));
  ComponentCall::Check(query->SortBy(std::string(idColumn) + ", " + from));
  return query->Open(*database::Database::ThreadSession());
}

ado::RecordsetPtr MasterVersions::ReadAt(const ComponentInfo& who, std::string_view table,
                                         const std::vector<QuerySource::Fixed>& equal, int32_t date,
                                         std::string_view sortColumns) {
  const auto query = com::MakeObject<QueryConditions>(who, QuerySource::ForTable(table), false);
  for (const QuerySource::Fixed& condition : equal)
    ComponentCall::Check(query->Equal(condition.column, condition.value));
  // Narrows the matches to versions valid on the date; the equality conditions alone would also
  // match older and later versions.
  ComponentCall::Check(query->SetReferenceDate(date));
  ComponentCall::Check(query->SortBy(std::string(sortColumns)));
  return query->Open(*database::Database::ThreadSession());
}

}  // namespace components
