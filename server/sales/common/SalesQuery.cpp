/*
 * Builds a query on a data component and opens it as a recordset. Rows and Master fetch an empty
 * conditions object from their component and store it beside a pointer to that component, the
 * other pointer staying null. The condition methods add to that one object and return the same
 * SalesQuery, and Open uses the stored pointer to pick who runs it.
 */
#include "server/sales/common/SalesQuery.h"

#include <utility>

#include "server/framework/ComFailure.h"

namespace nuvndfregist {

using framework::CheckComResult;

SalesQuery::SalesQuery(com::ComPtr<components::ITableQueryFactory> factory,
                       com::ComPtr<components::IMasterQuery> master,
                       components::QueryConditionsPtr query)
    : factory_(std::move(factory)), master_(std::move(master)), query_(std::move(query)) {}

SalesQuery SalesQuery::Rows(components::ITableQueryFactory& factory, int32_t tableNumber) {
  components::QueryConditionsPtr query;
  CheckComResult(factory.GetRowQuery(tableNumber, query));
  return SalesQuery(com::ComPtr<components::ITableQueryFactory>(&factory), nullptr,
                    std::move(query));
}

SalesQuery SalesQuery::Master(components::IMasterQuery& master, int32_t queryNumber) {
  components::QueryConditionsPtr query;
  CheckComResult(master.GetQuery(queryNumber, query));
  return SalesQuery(nullptr, com::ComPtr<components::IMasterQuery>(&master), std::move(query));
}

// Returns a reference, not a copy: a chain begun on a temporary must reach Open in the same
// statement, or the query must first be kept in a named variable.
SalesQuery& SalesQuery::Equal(std::string_view column, const com::Variant& value) {
  CheckComResult(query_->Equal(std::string(column), value));
  return *this;
}

SalesQuery& SalesQuery::Between(std::string_view column, const com::Variant& low,
                                const com::Variant& high, int32_t flag) {
  CheckComResult(query_->Between(std::string(column), low, high, flag));
  return *this;
}

// The date is a plain number: 20240401 stands for 1 April 2024.
SalesQuery& SalesQuery::ReferenceDate(int32_t yyyymmdd) {
  CheckComResult(query_->SetReferenceDate(yyyymmdd));
  return *this;
}

SalesQuery& SalesQuery::SortBy(std::string_view column) {
  CheckComResult(query_->SortBy(std::string(column)));
  return *this;
}

ado::RecordsetPtr SalesQuery::Open(const std::string& userContext, int32_t cursor, int32_t lock,
                                   int32_t options) {
  ado::RecordsetPtr rows;
  if (factory_) {
    CheckComResult(factory_->Open(query_.get(), userContext, cursor, lock, options, rows));
  } else {
    CheckComResult(master_->Open(query_.get(), userContext, cursor, lock, options, rows));
  }
  // A component may report success yet give no recordset; raising E_POINTER here lets callers use
  // the result without a null test.
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

}  // namespace nuvndfregist
