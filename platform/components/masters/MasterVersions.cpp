#include "platform/components/masters/MasterVersions.h"

#include <algorithm>

#include "platform/components/query/QueryConditions.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"

namespace components {

ado::RecordsetPtr MasterVersions::Read(const ComponentInfo& who, std::string_view table,
                                       std::string_view idColumn, int32_t count, const int32_t* ids,
                                       int32_t fromDate, int32_t toDate,
                                       const std::vector<QuerySource::Fixed>& fixed) {
  if (count > 0 && ids == nullptr)
    ThrowFailure(com::E_POINTER, "No ids to read from " + std::string(table));
  if (count < 0)
    ThrowFailure(com::E_INVALIDARG, "A negative count of ids");
  if (toDate < fromDate) {
    ThrowFailure(com::E_INVALIDARG, "The period " + std::to_string(fromDate) + " to " +
                                        std::to_string(toDate) + " ends before it starts");
  }
  if (count == 0)
    return database::SchemaCatalogue::Instance().EmptyRecordset(table);

  QuerySource source = QuerySource::ForTable(table);
  source.fixed = fixed;
  const std::string from = source.validFrom;
  const std::string to = source.validTo;
  const auto query = com::MakeObject<QueryConditions>(who, std::move(source), false);
  // Each id once: a slip's lines name the same product or warehouse many times.
  std::vector<int32_t> distinct(ids, ids + count);
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  const std::string column(idColumn);
  for (const int32_t id : distinct)
    ComponentCall::Check(query->AddOrValue(column, com::Variant(id), -1));
  // A version [start, end) meets the days fromDate..toDate when start <= toDate and
  // end > fromDate.
  ComponentCall::Check(query->UpperBound(from, com::Variant(toDate), -1));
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
  ComponentCall::Check(query->SetReferenceDate(date));
  ComponentCall::Check(query->SortBy(std::string(sortColumns)));
  return query->Open(*database::Database::ThreadSession());
}

}  // namespace components
