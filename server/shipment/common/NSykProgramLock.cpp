/*
 * Connects the framework's program lock steps to the shipment call: the framework waits and logs,
 * and a refusal it returns is passed to the call under the module's own result code.
 */
#include "server/shipment/common/NSykProgramLock.h"

#include "server/framework/ProgramLockStep.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist {

// A returned value means the lock was not granted; without one the function simply returns, and
// `lock` must outlive the writes it protects.
void TakeProgramLock(const ShipmentCall& call, framework::CProgramLock& lock,
                     std::string_view lockId) {
  // The log's call context names the component, without a method.
  if (const auto refused =
          framework::TakeProgramLock(call.base, call.base.identity(), std::string_view(), lock,
                                     lockId, NSYKREG_E_PRG_LOCK, kTextProgramLock))
    call.Refuse(NSYKREG_E_PRG_LOCK, *refused);
}

// One joint request avoids the state two separate calls would pass through, where the first lock
// is held while the second is still awaited.
void TakeProgramLocks(const ShipmentCall& call, framework::CProgramLock& lock,
                      std::string_view lockId, framework::CProgramLock& orderLock,
                      std::string_view orderLockId) {
  if (const auto refused = framework::TakeProgramLocks(
          call.base, call.base.identity(), std::string_view(), {lock, lockId},
          {orderLock, orderLockId}, NSYKREG_E_PRG_LOCK, kTextProgramLock))
    call.Refuse(NSYKREG_E_PRG_LOCK, *refused);
}

}  // namespace nuvnsykregist
