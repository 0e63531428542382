// Employees with their departments: a query over Employee with its reference date set
// (IEmployeeQuery), opened through the master query interface (which also serves query 0,
// Employee).
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/query/MasterQueries.h"

namespace components {

class EmployeeQueryComponent
    : public com::Object<EmployeeQueryComponent, MasterQueries<EmployeeQueryComponent>,
                         IEmployeeQuery> {
 public:
  static constexpr ComponentInfo kInfo{kClsidEmployeeQueryComponent, "EmployeeQueryComponent"};
  static constexpr MasterQuerySpec kQueries[] = {{kQueryEmployees, "Employee"}};

  using MasterQueries<EmployeeQueryComponent>::GetQuery;
  HRESULT GetQuery(int32_t kind, int32_t referenceDate, QueryConditionsPtr& query) override;
};

}  // namespace components
