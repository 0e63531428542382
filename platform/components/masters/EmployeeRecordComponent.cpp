/*
 * Answers through its own interface with the rows of EmployeeReaderComponent::Read, so both
 * components look an employee up in the same way.
 */
#include "platform/components/masters/EmployeeRecordComponent.h"

#include "platform/components/masters/EmployeeReaderComponent.h"

namespace components {

HRESULT EmployeeRecordComponent::ReadEmployee(int16_t kind, int32_t employeeOldId,
                                              const std::string& text, int32_t date,
                                              ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IEmployeeRecordReader::kIid, [&] {
    // Passing this kInfo makes failures count as this component's, not the reader's.
    rows = EmployeeReaderComponent::Read(kInfo, kind, employeeOldId, text, date);
    return com::S_OK;
  });
}

}  // namespace components
