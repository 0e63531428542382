/*
 * Reads one employee's version at a date, by code or by history id, in a static Read that other
 * components can call under their own identity; ReadEmployee wraps it as a component call.
 */
#include "platform/components/masters/EmployeeReaderComponent.h"

#include "platform/components/masters/MasterVersions.h"

namespace components {

HRESULT EmployeeReaderComponent::ReadEmployee(int16_t kind, int32_t employeeOldId,
                                              const std::string& text, int32_t date,
                                              ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IEmployeeReader::kIid, [&] {
    rows = Read(kInfo, kind, employeeOldId, text, date);
    return com::S_OK;
  });
}

ado::RecordsetPtr EmployeeReaderComponent::Read(const ComponentInfo& who, int16_t kind,
                                                int32_t employeeOldId, const std::string& text,
                                                int32_t date) {
  if (kind == IEmployeeReader::kByCode) {
    return MasterVersions::ReadAt(who, "Employee", {{"EmployeeCode", com::Variant(text)}}, date,
                                  "EmployeeOldID");
  }
  // A kind other than kByCode lands here and ignores text. The one-day period date..date keeps
  // versions with start <= date < end.
  return MasterVersions::Read(who, "Employee", "EmployeeOldID", 1, &employeeOldId, date, date);
}

}  // namespace components
