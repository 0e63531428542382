// The account item entry settings (HKKmkEntry): the account item entered per kind, pattern and
// target, as of a date.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"

namespace components {

class AccountEntryComponent : public com::Object<AccountEntryComponent, IAccountEntryReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidAccountEntryComponent, "AccountEntryComponent"};

  HRESULT ReadEntries(int32_t reserved, int32_t target, const std::string& code, int32_t targetId,
                      int32_t kind, int32_t pattern, int32_t flag, int32_t date,
                      ado::RecordsetPtr& rows) override;
};

}  // namespace components
