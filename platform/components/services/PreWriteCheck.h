// The check before a slip is written or deleted: the caller has a user context and the company
// is set up (its settings row exists). It checks the least that writing needs; the slip's own
// checks are the servers'.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"

namespace components {

class PreWriteCheck : public com::Object<PreWriteCheck, IPreWriteCheck> {
 public:
  static constexpr ComponentInfo kInfo{kClsidPreWriteCheck, "PreWriteCheck"};

  HRESULT Check(const std::string& userContext) override;
};

}  // namespace components
