#include "platform/components/masters/MasterVersions.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/components/query/QueryConditions.h"
#include "platform/database/ConditionQuery.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"

namespace components {
namespace {

using Op = database::ConditionQuery::Op;

// The catalogue columns a kind of read names (a reader reads the same table by the same columns
// call after call), found once a thread: the query is then built on them directly, as the query
// object would build it from their names. Null columns: a read the query object makes itself
// (a name the table lacks, which it refuses as it always does).
struct ReadColumns {
  const database::TableDefinition* table = nullptr;
  std::vector<const database::Column*> equal;  // the fixed or equal conditions' columns
  const database::Column* id = nullptr;        // the history id, or the one sort column
  const database::Column* from = nullptr;      // the validity pair
  const database::Column* to = nullptr;
};

// The columns of `table`: `names` in order, then `id` and the validity pair; null when one of
// them is no column of a catalogue table.
const ReadColumns* ColumnsOf(std::string_view table, const std::vector<QuerySource::Fixed>& names,
                             std::string_view id) {
  thread_local std::unordered_map<std::string, ReadColumns> known;
  thread_local std::string key;
  key.assign(table).append(1, '\0').append(id);
  for (const QuerySource::Fixed& name : names)
    key.append(1, '\0').append(name.column);
  if (const auto found = known.find(key); found != known.end())
    return &found->second;
  const database::TableDefinition* definition =
      database::SchemaCatalogue::Instance().FindTable(table);
  if (definition == nullptr)
    return nullptr;
  const QuerySource source = QuerySource::ForTable(table);
  ReadColumns columns{definition,
                      {},
                      definition->FindColumn(id),
                      source.validFrom.empty() ? nullptr : definition->FindColumn(source.validFrom),
                      source.validTo.empty() ? nullptr : definition->FindColumn(source.validTo)};
  for (const QuerySource::Fixed& name : names) {
    columns.equal.push_back(definition->FindColumn(name.column));
    if (columns.equal.back() == nullptr)
      return nullptr;
  }
  if (columns.id == nullptr || columns.from == nullptr || columns.to == nullptr)
    return nullptr;
  if (known.size() >= 64)
    known.clear();
  return &known.emplace(key, std::move(columns)).first->second;
}

// Whether every value fits its column as the query object checks it; a value that does not is
// left to the query object, which refuses it.
bool ValuesFit(const ReadColumns& columns, const std::vector<QuerySource::Fixed>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    const com::Variant& value = values[i].value;
    com::Variant converted;
    if (!value.IsNull() && !value.IsEmpty() &&
        com::FAILED(value.ChangeType(columns.equal[i]->type.varType(), converted)))
      return false;
  }
  return true;
}

}  // namespace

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

  // Each id once: a slip's lines name the same product or warehouse many times.
  std::vector<int32_t> distinct(ids, ids + count);
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  const ReadColumns* columns = ColumnsOf(table, fixed, idColumn);
  if (columns == nullptr || columns->id->type.varType() != com::VT_I4 ||
      !ValuesFit(*columns, fixed)) {
    return ReadByNames(who, table, idColumn, distinct, fromDate, toDate, fixed);
  }
  database::ConditionQuery query(*columns->table);
  for (size_t i = 0; i < fixed.size(); ++i)
    query.Compare(*columns->equal[i], false, Op::Equal, fixed[i].value);
  for (const int32_t id : distinct)
    query.OneOf(*columns->id, false, com::Variant(id));
  // A version [start, end) meets the days fromDate..toDate when start <= toDate and
  // end > fromDate.
  query.Compare(*columns->from, false, Op::LessOrEqual, com::Variant(toDate));
  query.Compare(*columns->to, false, Op::Greater, com::Variant(fromDate));
  query.OrderBy(*columns->id, false);
  query.OrderBy(*columns->from, false);
  return query.Open(*database::Database::ThreadSession(), false);
}

ado::RecordsetPtr MasterVersions::ReadByNames(const ComponentInfo& who, std::string_view table,
                                              std::string_view idColumn,
                                              const std::vector<int32_t>& distinct,
                                              int32_t fromDate, int32_t toDate,
                                              const std::vector<QuerySource::Fixed>& fixed) {
  QuerySource source = QuerySource::ForTable(table);
  source.fixed = fixed;
  const std::string from = source.validFrom;
  const std::string to = source.validTo;
  const auto query = com::MakeObject<QueryConditions>(who, std::move(source), false);
  const std::string column(idColumn);
  for (const int32_t id : distinct)
    ComponentCall::Check(query->AddOrValue(column, com::Variant(id), -1));
  ComponentCall::Check(query->UpperBound(from, com::Variant(toDate), -1));
  ComponentCall::Check(query->LowerBound(to, com::Variant(fromDate), 0));
  ComponentCall::Check(query->SortBy(std::string(idColumn) + ", " + from));
  return query->Open(*database::Database::ThreadSession());
}

ado::RecordsetPtr MasterVersions::ReadAt(const ComponentInfo& who, std::string_view table,
                                         const std::vector<QuerySource::Fixed>& equal, int32_t date,
                                         std::string_view sortColumns) {
  const ReadColumns* columns = ColumnsOf(table, equal, sortColumns);
  if (columns == nullptr || !ValuesFit(*columns, equal)) {
    const auto query = com::MakeObject<QueryConditions>(who, QuerySource::ForTable(table), false);
    for (const QuerySource::Fixed& condition : equal)
      ComponentCall::Check(query->Equal(condition.column, condition.value));
    ComponentCall::Check(query->SetReferenceDate(date));
    ComponentCall::Check(query->SortBy(std::string(sortColumns)));
    return query->Open(*database::Database::ThreadSession());
  }
  database::ConditionQuery query(*columns->table);
  for (size_t i = 0; i < equal.size(); ++i)
    query.Compare(*columns->equal[i], false, Op::Equal, equal[i].value);
  query.ValidAt(*columns->from, *columns->to, date);
  query.OrderBy(*columns->id, false);
  return query.Open(*database::Database::ThreadSession(), false);
}

}  // namespace components
