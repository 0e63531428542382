// One employee as of a date (Employee).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"

namespace components {

class EmployeeReaderComponent : public com::Object<EmployeeReaderComponent, IEmployeeReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidEmployeeReaderComponent, "EmployeeReaderComponent"};

  HRESULT ReadEmployee(int16_t kind, int32_t employeeOldId, const std::string& text, int32_t date,
                       ado::RecordsetPtr& rows) override;

  // The rows ReadEmployee answers, read for component `who` (which reports failures).
  static ado::RecordsetPtr Read(const ComponentInfo& who, int16_t kind, int32_t employeeOldId,
                                const std::string& text, int32_t date);
};

}  // namespace components
