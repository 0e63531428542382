// The 32-bit key of an account (the owner of a program lock).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"

namespace components {

class UserKeyLookup : public com::Object<UserKeyLookup, IUserKeyLookup> {
 public:
  static constexpr ComponentInfo kInfo{kClsidUserKeyLookup, "UserKeyLookup"};
  // Keys made from account names lie at or above this; the user master's keys below it.
  static constexpr int32_t kMadeKeyBase = 0x40000000;

  HRESULT GetUserKey(const std::string& account, int32_t& key) override;
};

}  // namespace components
