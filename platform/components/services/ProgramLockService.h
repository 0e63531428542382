// Program locks in the service store (ServiceStore.h): one holder per program id, or any number
// of savers of that program side by side (kShareWithSavers), the holder
// being a process, its call chain or service object (LockOwner.h) and a user key. Each request and
// release is a short transaction of its own on the store, so a grant is seen by every process at
// once and no business call's rollback takes it back; a holder whose process is gone, or whose
// lease ran out on another host (LockLeases.h), is swept away by the next request for its id.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/services/LockOwner.h"

namespace components {

class ProgramLockService
    : public com::Object<ProgramLockService, IProgramLockService, IProgramLockPair> {
 public:
  static constexpr ComponentInfo kInfo{kClsidProgramLockService, "ProgramLockService"};

  HRESULT RequestLock(int32_t userKey, const std::string& programId, const std::string& text,
                      com::Variant& holderInfo, com::Variant& lockNumber, int16_t& answer) override;
  HRESULT ReleaseLock(int32_t lockNumber) override;
  // Both locks in one transaction of the store, where the one-statement road of RequestLock would
  // cost a commit for each.
  HRESULT RequestLocks(int32_t userKey, const std::string& firstId, const std::string& secondId,
                       const std::string& text, com::Variant& holderInfo, com::Variant& firstNumber,
                       com::Variant& secondNumber, int16_t& answer,
                       int16_t& refusedSecond) override;

 private:
  const uint64_t objectId_ = LockOwner::NextObjectId();
};

}  // namespace components
