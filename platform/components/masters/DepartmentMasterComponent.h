// Departments (master query 32, Soshiki) and entry employees (master query 37, SEEntry).
// Data only: the master query interface does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/MasterQueries.h"

namespace components {

class DepartmentMasterComponent
    : public com::Object<DepartmentMasterComponent, MasterQueries<DepartmentMasterComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidDepartmentMasterComponent,
                                       "DepartmentMasterComponent"};
  static constexpr MasterQuerySpec kQueries[] = {{kQueryDepartments, "Soshiki"},
                                                 {kQueryEntryEmployees, "SEEntry"}};
};

}  // namespace components
