// Record locks in the service store (ServiceStore.h): a record (table name and id) is held by
// one holder at a time: a process, its call chain or service object (LockOwner.h), a program id
// and a computer name. Two screens of one process are two holders. Requests and
// releases commit at once on the store, apart from the caller's business call, so a screen's
// lock outlives the call that took it; a lock whose process is gone, or whose lease ran out on
// another host (LockLeases.h), is swept away by the next request for the record.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/services/LockOwner.h"

namespace components {

class RecordLockService : public com::Object<RecordLockService, IRecordLockService> {
 public:
  static constexpr ComponentInfo kInfo{kClsidRecordLockService, "RecordLockService"};

  HRESULT LockRecord(const std::string& table, int32_t recordId, const std::string& programId,
                     const std::string& computerName, com::Variant& lockInfo,
                     com::Variant& lockNumber, int16_t& result) override;
  HRESULT UnlockRecord(int32_t lockNumber) override;

 private:
  const uint64_t objectId_ = LockOwner::NextObjectId();
};

}  // namespace components
