// The system's users (SysUser).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace components {

// Holds no state between calls: GetUsers takes no filter and hands its result over as a recordset,
// with failures reported through the HRESULT.
class SystemUserComponent : public com::Object<SystemUserComponent, ISystemUser> {
 public:
  static constexpr ComponentInfo kInfo{kClsidSystemUserComponent, "SystemUserComponent"};

  HRESULT GetUsers(ado::RecordsetPtr& rows) override;
};

}  // namespace components
