// The caller's user context and rights (UserAuthority of the system's database).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"

namespace components {

class UserIdentityLookup : public com::Object<UserIdentityLookup, IUserIdentityLookup> {
 public:
  static constexpr ComponentInfo kInfo{kClsidUserIdentityLookup, "UserIdentityLookup"};

  HRESULT GetRights(const std::string& account, int32_t programNumber, const std::string& text,
                    int32_t& flags) override;
  HRESULT GetUserContext(const std::string& account, std::string& userContext) override;
};

}  // namespace components
