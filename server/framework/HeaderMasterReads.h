// The masters a slip header is read or checked against, created together at a step's start:
// customers, employees and departments, each read at a date. Every failing read is raised as the
// component's COM error; a component that cannot be created is the module's refusal (its call's
// Create), in the order customers, employees, departments.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"

namespace com {
class Variant;
}

namespace framework {

class HeaderMasterReads {
 public:
  // `Call` is a module's call: its Create refuses a component it cannot create.
  template <class Call>
  explicit HeaderMasterReads(const Call& call)
      : HeaderMasterReads(call.userContext,
                          call.template Create<components::ICustomerLookup>(
                              components::kClsidCustomerLookupComponent),
                          call.template Create<components::IEmployeeReader>(
                              components::kClsidEmployeeReaderComponent),
                          call.template Create<components::IMasterQuery>(
                              components::kClsidDepartmentMasterComponent)) {}

  HeaderMasterReads(const std::string& userContext,
                    com::ComPtr<components::ICustomerLookup> customers,
                    com::ComPtr<components::IEmployeeReader> employees,
                    com::ComPtr<components::IMasterQuery> departments);

  ado::RecordsetPtr Customer(int32_t oldId, int32_t date) const;
  // `kind`: components::IEmployeeReader::kByOldId (by `oldId`) or kByCode (by `code`).
  ado::RecordsetPtr Employee(int16_t kind, int32_t oldId, const std::string& code,
                             int32_t date) const;
  ado::RecordsetPtr Department(const com::Variant& oldId, int32_t date) const;

 private:
  const std::string& userContext_;
  com::ComPtr<components::ICustomerLookup> customers_;
  com::ComPtr<components::IEmployeeReader> employees_;
  com::ComPtr<components::IMasterQuery> departments_;
};

}  // namespace framework
