// The company's code attributes as the import asks them, answered by the basic-information
// component (created once by its class). A failed question is thrown (com::ComError with the
// component's description), so a line whose code cannot be normalised fails as a line.
#pragma once

#include "client/transfer/CodeAttributes.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"

namespace transfer {

class CompanyCodeAttributes : public CodeAttributes {
 public:
  // ComError when the component cannot be created.
  CompanyCodeAttributes();

  int32_t FirstAllowedDate() override;
  bool IsZeroFilled(int32_t codeKind, int32_t group, int32_t date) override;
  int32_t CodeLength(int32_t codeKind, int32_t group, int32_t date) override;
  int32_t DepartmentCodeLength(int32_t date) override;
  bool IsWesternCalendar() override;

 private:
  com::ComPtr<components::IBasicInfo> info_;
};

}  // namespace transfer
