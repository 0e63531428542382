// The users and their rights for the screens (IUserMaster, ScreenInterfaces.h), from SysUser
// and UserAuthority.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ScreenInterfaces.h"

namespace components {

class UserMasterComponent : public com::Object<UserMasterComponent, IUserMaster> {
 public:
  static constexpr ComponentInfo kInfo{kClsidUserMaster, "UserMaster"};

  HRESULT GetUsers(ado::RecordsetPtr* users) override;
  HRESULT GetUserAuthority(const std::string& userId, int32_t areaId,
                           ado::RecordsetPtr* authority) override;
};

}  // namespace components
