// The record locks of the slip screens' take-overs (IRecordLock): each call goes to a record lock
// service object of its own for this component, so the locks are the service's.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/RecordLockInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"

namespace components {

class RecordLockComponent : public com::Object<RecordLockComponent, IRecordLock> {
 public:
  static constexpr ComponentInfo kInfo{kClsidRecordLock, "RecordLock"};

  RecordLockComponent();
  HRESULT LockRecord(const std::string& table, int32_t recordId, const std::string& programId,
                     const std::string& computerName, com::Variant& lockInfo,
                     com::Variant& lockNumber, int16_t& result) override;
  HRESULT UnlockRecord(int32_t lockNumber) override;

 private:
  com::ComPtr<IRecordLockService> service_;
};

}  // namespace components
