/*
 * Wraps a component's query object so that a step can chain conditions and open the result, with
 * each failing HRESULT thrown as an exception. Rows, Count and Master obtain the query object and
 * remember which component made it; the condition methods change that one object in place and
 * return the same wrapper. Open hands it back to its maker, and CheckedRows makes sure that a
 * recordset came with the success. A throw in the middle of a chain leaves the earlier conditions
 * on the query, so it should be dropped and built anew.
 */
#include "server/framework/ComponentQuery.h"

#include <optional>
#include <utility>

#include "server/framework/ComFailure.h"

namespace framework {

ComponentQuery::ComponentQuery(com::ComPtr<components::ITableQueryFactory> factory,
                               com::ComPtr<components::IMasterQuery> master,
                               components::QueryConditionsPtr query)
    : factory_(std::move(factory)), master_(std::move(master)), query_(std::move(query)) {}

// The check comes before the constructor, so no wrapper exists for a table number the factory
// refused.
ComponentQuery ComponentQuery::Rows(components::ITableQueryFactory& factory, int32_t tableNumber) {
  components::QueryConditionsPtr query;
  CheckComResult(factory.GetRowQuery(tableNumber, query));
  return ComponentQuery(com::ComPtr<components::ITableQueryFactory>(&factory), nullptr,
                        std::move(query));
}

ComponentQuery ComponentQuery::Count(components::ITableQueryFactory& factory, int32_t tableNumber) {
  components::QueryConditionsPtr query;
  CheckComResult(factory.GetCountQuery(tableNumber, query));
  return ComponentQuery(com::ComPtr<components::ITableQueryFactory>(&factory), nullptr,
                        std::move(query));
}

ComponentQuery ComponentQuery::Master(components::IMasterQuery& master, int32_t queryNumber) {
  components::QueryConditionsPtr query;
  CheckComResult(master.GetQuery(queryNumber, query));
  return ComponentQuery(nullptr, com::ComPtr<components::IMasterQuery>(&master), std::move(query));
}

ComponentQuery& ComponentQuery::Equal(std::string_view column, const com::Variant& value) {
  CheckComResult(query_->Equal(std::string(column), value));
  return *this;
}

ComponentQuery& ComponentQuery::Between(std::string_view column, const com::Variant& low,
                                        const com::Variant& high, int32_t flag) {
  CheckComResult(query_->Between(std::string(column), low, high, flag));
  return *this;
}

ComponentQuery& ComponentQuery::NotEqual(std::string_view column, const com::Variant& value) {
  CheckComResult(query_->NotEqual(std::string(column), value));
  return *this;
}

ComponentQuery& ComponentQuery::LowerBound(std::string_view column, const com::Variant& value,
                                           int32_t flag) {
  CheckComResult(query_->LowerBound(std::string(column), value, flag));
  return *this;
}

// Call it once per alternative: OneOf with 1 and then with 2 on the same column admits rows
// holding either value.
ComponentQuery& ComponentQuery::OneOf(std::string_view column, const com::Variant& value) {
  // Inclusive: the flag of a list value only says the value itself counts.
  CheckComResult(query_->AddOrValue(std::string(column), value, -1));
  return *this;
}

ComponentQuery& ComponentQuery::ReferenceDate(int32_t yyyymmdd) {
  CheckComResult(query_->SetReferenceDate(yyyymmdd));
  return *this;
}

ComponentQuery& ComponentQuery::SortBy(std::string_view column) {
  CheckComResult(query_->SortBy(std::string(column)));
  return *this;
}

// Columns are added one at a time, so a refused name throws with those before it already selected;
// an empty list selects nothing explicitly.
ComponentQuery& ComponentQuery::Columns(std::initializer_list<std::string_view> columns) {
  for (const std::string_view column : columns)
    CheckComResult(query_->SelectColumn(std::string(column)));
  return *this;
}

ado::RecordsetPtr ComponentQuery::Open(const std::string& userContext, int32_t cursor, int32_t lock,
                                       int32_t options) {
  ado::RecordsetPtr rows;
  // Rows and Count set factory_ and Master leaves it null, so this test alone picks the opener,
  // and the else branch relies on master_ being set.
  if (factory_) {
    CheckComResult(factory_->Open(query_.get(), userContext, cursor, lock, options, rows));
  } else {
    CheckComResult(master_->Open(query_.get(), userContext, cursor, lock, options, rows));
  }
  return CheckedRows(std::move(rows));
}

ado::RecordsetPtr CheckedRows(ado::RecordsetPtr rows) {
  // Built with no error information instead of through RaiseComError, so text left on the thread
  // by some other call is not taken for the reason. Callers can then dereference the result
  // without a null test.
  if (!rows)
    throw ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

ado::RecordsetPtr CheckedRows(com::HRESULT hr, ado::RecordsetPtr rows) {
  // The code is tested before the pointer; otherwise a failed read, which usually brings no rows,
  // would surface as E_POINTER and lose the component's own code and text.
  CheckComResult(hr);
  return CheckedRows(std::move(rows));
}

int32_t ComponentQuery::OpenCount(const std::string& userContext, int32_t cursor, int32_t lock,
                                  int32_t options) {
  ado::RecordsetPtr count = Open(userContext, cursor, lock, options);
  // BOF and EOF together mean that there are no rows, and MoveFirst and GetValue need one.
  if (count->IsBOF() && count->IsEOF())
    return 0;
  count->MoveFirst();
  // This reads the column named RecordCount, not the recordset's own row count: for 42 matching
  // rows the answer is a single row holding 42.
  return count->GetValue("RecordCount").ToI4();
}

}  // namespace framework
