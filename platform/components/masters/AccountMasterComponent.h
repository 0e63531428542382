// Accounts (master query 45, Account), by history id and reference date.
// Data only: the master query interface does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/MasterQueries.h"

namespace components {

class AccountMasterComponent
    : public com::Object<AccountMasterComponent, MasterQueries<AccountMasterComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidAccountMasterComponent, "AccountMasterComponent"};
  static constexpr MasterQuerySpec kQueries[] = {{kQueryAccounts, "Account"}};
};

}  // namespace components
