// One query of an outside data component, built condition by condition in the order a business
// step gives and then opened: a row or count query of a numbered table (the table query factory
// of the slip and classification components) or a numbered master query. Every failing call of
// the component is raised as its COM error (ComFailure with the component's error information).
//
//   ado::RecordsetPtr rows = ComponentQuery::Rows(*slips, database::kTableNJuch)
//                                .Equal("NJuchDkbn", com::Variant(kind))
//                                .Open(userContext, 3, 3, 1);
//
// A count query opens to one row whose int column "RecordCount" is the number of matching rows.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/DataInterfaces.h"

namespace framework {

class ComponentQuery {
 public:
  static ComponentQuery Rows(components::ITableQueryFactory& factory, int32_t tableNumber);
  static ComponentQuery Count(components::ITableQueryFactory& factory, int32_t tableNumber);
  static ComponentQuery Master(components::IMasterQuery& master, int32_t queryNumber);

  ComponentQuery& Equal(std::string_view column, const com::Variant& value);
  ComponentQuery& NotEqual(std::string_view column, const com::Variant& value);
  // column >= value (`flag` not 0) or column > value (`flag` 0).
  ComponentQuery& LowerBound(std::string_view column, const com::Variant& value, int32_t flag);
  ComponentQuery& Between(std::string_view column, const com::Variant& low,
                          const com::Variant& high, int32_t flag);
  // One more value `column` may take (a list parameter: its values are alternatives).
  ComponentQuery& OneOf(std::string_view column, const com::Variant& value);
  ComponentQuery& ReferenceDate(int32_t yyyymmdd);
  ComponentQuery& SortBy(std::string_view column);
  // The rows answer these columns only (IQueryConditions::SelectColumn), for a caller that reads
  // a few columns of many rows.
  ComponentQuery& Columns(std::initializer_list<std::string_view> columns);

  // The rows that meet the conditions (the count row of a count query); the caller owns the
  // recordset. The three numbers are the callers' open settings, passed on unchanged.
  ado::RecordsetPtr Open(const std::string& userContext, int32_t cursor, int32_t lock,
                         int32_t options);
  // A count query's answer: its row's RecordCount, 0 when it answered no row.
  int32_t OpenCount(const std::string& userContext, int32_t cursor, int32_t lock, int32_t options);

 private:
  ComponentQuery(com::ComPtr<components::ITableQueryFactory> factory,
                 com::ComPtr<components::IMasterQuery> master,
                 components::QueryConditionsPtr query);

  // Exactly one of the two is set: the component that made the query opens it.
  com::ComPtr<components::ITableQueryFactory> factory_;
  com::ComPtr<components::IMasterQuery> master_;
  components::QueryConditionsPtr query_;
};

// The recordset a component answered (a query's, a master reader's): ComFailure(E_POINTER) when
// it answered success without one.
ado::RecordsetPtr CheckedRows(ado::RecordsetPtr rows);
// The same for a component's read that answered `hr` with `rows`: a failure is raised first, as
// its COM error (CheckComResult).
ado::RecordsetPtr CheckedRows(com::HRESULT hr, ado::RecordsetPtr rows);

}  // namespace framework
