// The program lock a registering step waits for before it writes: a lock id ("J9460" for a new
// shipment slip, "J9460T" for a changed one, "J5240T" for the order-received slip it ships from)
// that master maintenance holds while it deletes masters, taken as every slip server takes it
// (framework/ProgramLockStep.h: the wait, and the error log naming the holder).
#pragma once

#include <string_view>

namespace framework {
class CProgramLock;
}

namespace nuvnsykregist {

struct ShipmentCall;

// Takes `lockId` into `lock`, which the step keeps until its work is done (its destructor
// releases it on every way out). When the lock is not granted (held elsewhere past the wait,
// refused, or not to be asked for) the refusal names, in the error log, who holds the lock
// (its program id, user key and computer, as the lock service answers them), and the step
// refuses with NSYKREG_E_PRG_LOCK "マスター削除処理中のため登録できません。しばらく待ってから
// 処理を実行してください。" (the client is told no more than that).
void TakeProgramLock(const ShipmentCall& call, framework::CProgramLock& lock,
                     std::string_view lockId);
// TakeProgramLock of `lockId` and the order side's `orderLockId` at once, in one request: both
// held, or neither and the refusal (logged and answered as TakeProgramLock's) of the one not
// granted.
void TakeProgramLocks(const ShipmentCall& call, framework::CProgramLock& lock,
                      std::string_view lockId, framework::CProgramLock& orderLock,
                      std::string_view orderLockId);

}  // namespace nuvnsykregist
