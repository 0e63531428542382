#include "platform/components/masters/EmployeeReaderComponent.h"

#include "platform/components/masters/MasterVersions.h"

namespace components {

HRESULT EmployeeReaderComponent::ReadEmployee(int16_t kind, int32_t employeeOldId,
                                              const std::string& text, int32_t date,
                                              ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IEmployeeReader::kIid, [&] {
    if (kind == IEmployeeReader::kByCode) {
      rows = MasterVersions::ReadAt(kInfo, "Employee", {{"EmployeeCode", com::Variant(text)}}, date,
                                    "EmployeeOldID");
      return com::S_OK;
    }
    rows = MasterVersions::Read(kInfo, "Employee", "EmployeeOldID", 1, &employeeOldId, date, date);
    return com::S_OK;
  });
}

}  // namespace components
