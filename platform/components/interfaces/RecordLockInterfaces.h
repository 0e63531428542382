// The record locks as the slip screens take them on the slips they take over (RecordLock): the
// same locks as IRecordLockService's, in the same store, so that a slip locked through either
// is held against both. Created by CLSID; failures come back as HRESULT with error information.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

namespace components {

using com::HRESULT;

class IRecordLock : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{E66CBD59-3B2E-4F31-8972-0E5C0C486AE9}");

  // As IRecordLockService::LockRecord: result 1 locked (lockNumber the lock's number), 0 held
  // by another holder (lockInfo a recordset describing it).
  virtual HRESULT LockRecord(const std::string& table, int32_t recordId,
                             const std::string& programId, const std::string& computerName,
                             com::Variant& lockInfo, com::Variant& lockNumber, int16_t& result) = 0;
  // Releases lock `lockNumber` taken through this component or the record lock service.
  virtual HRESULT UnlockRecord(int32_t lockNumber) = 0;
};
constexpr com::CLSID kClsidRecordLock = com::MakeGuid("{FE231A5E-A67E-474A-BD93-AD634A545B1C}");

}  // namespace components
