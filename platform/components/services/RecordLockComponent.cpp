/*
 * Passes record lock requests and releases unchanged to one private service object, whose HRESULT
 * and output values go straight back to the caller.
 */
#include "platform/components/services/RecordLockComponent.h"

#include "platform/components/services/RecordLockService.h"

namespace components {

// Made once and kept for the component's life: the service's object id goes into the owner of its
// locks.
RecordLockComponent::RecordLockComponent() : service_(com::MakeObject<RecordLockService>()) {}

HRESULT RecordLockComponent::LockRecord(const std::string& table, int32_t recordId,
                                        const std::string& programId,
                                        const std::string& computerName, com::Variant& lockInfo,
                                        com::Variant& lockNumber, int16_t& result) {
  return service_->LockRecord(table, recordId, programId, computerName, lockInfo, lockNumber,
                              result);
}

HRESULT RecordLockComponent::UnlockRecord(int32_t lockNumber) {
  return service_->UnlockRecord(lockNumber);
}

}  // namespace components
