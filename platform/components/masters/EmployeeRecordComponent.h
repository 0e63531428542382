// The employee reader's answer under the interface the slip screens ask for (Employee).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"

namespace components {

class EmployeeRecordComponent : public com::Object<EmployeeRecordComponent, IEmployeeRecordReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidEmployeeRecordComponent, "EmployeeRecordComponent"};

  HRESULT ReadEmployee(int16_t kind, int32_t employeeOldId, const std::string& text, int32_t date,
                       ado::RecordsetPtr& rows) override;
};

}  // namespace components
