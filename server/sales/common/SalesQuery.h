// One query of an outside data component, built condition by condition in the order the step
// gives and then opened: a row query of a numbered table (the table query factory of the slip
// and classification components) or a numbered master query. Every failing call of the
// component is raised as its COM error (framework::ComFailure with the component's error
// information).
//
//   ado::RecordsetPtr rows = SalesQuery::Rows(*slips, 2005)
//                                .Equal("NDfhID", com::Variant(id))
//                                .Open(userContext, 3, 3, 3);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/DataInterfaces.h"

namespace nuvndfregist {

class SalesQuery {
 public:
  static SalesQuery Rows(components::ITableQueryFactory& factory, int32_t tableNumber);
  static SalesQuery Master(components::IMasterQuery& master, int32_t queryNumber);

  SalesQuery& Equal(std::string_view column, const com::Variant& value);
  SalesQuery& Between(std::string_view column, const com::Variant& low, const com::Variant& high,
                      int32_t flag);
  SalesQuery& ReferenceDate(int32_t yyyymmdd);
  SalesQuery& SortBy(std::string_view column);

  // The rows that meet the conditions; the caller owns the recordset.
  ado::RecordsetPtr Open(const std::string& userContext, int32_t cursor, int32_t lock,
                         int32_t options);

 private:
  SalesQuery(com::ComPtr<components::ITableQueryFactory> factory,
             com::ComPtr<components::IMasterQuery> master, components::QueryConditionsPtr query);

  // Exactly one of the two is set: the component that made the query opens it.
  com::ComPtr<components::ITableQueryFactory> factory_;
  com::ComPtr<components::IMasterQuery> master_;
  components::QueryConditionsPtr query_;
};

}  // namespace nuvndfregist
