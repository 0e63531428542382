// The program lock a registering step waits for before it writes, as every slip server takes it:
// a lock id ("J9460T", "P5240T" ...) that master maintenance holds while it deletes masters,
// asked in the name of the call's original caller through the framework's holder (CProgramLock:
// PlockRetryNum + 1 requests at most, PlockRetryInterval milliseconds apart, holding no write
// lock of the database meanwhile).
//
// A lock that is not granted (held elsewhere past the wait, refused, or not to be asked for) is
// written to the error log naming who holds it (its program id, user key and computer, as the
// lock service answers a second request that does not wait); the client is told no more than the
// server's refusal text.
#pragma once

#include <string_view>

#include "platform/com/HResult.h"

namespace framework {

class CBOCommon;
class CProgramLock;
struct ComponentIdentity;

// What TakeProgramLock makes of a lock that could not be asked for at all (CProgramLock::failure:
// the lock store busy while the call holds writes, a component missing or failing).
enum class UnaskedLock {
  kRefused,  // the refusal of a held lock, logged as one
  kThrown,   // its own COM error, thrown for the method frame to report as what it is
};

// Takes `lockId` into `lock` for the caller of `object`'s running call; the step keeps `lock`
// until its work is done (its destructor releases it on every way out). True when held. False
// after the error log has an entry: code `refusal`, source `identity`'s ProgID, description
// `refusalText` followed by " (ロックID:<id>[, 保持プログラム:<program>, 保持ユーザー:<key>,
// 保持コンピューター:<computer>])", and the call context of `method` of `identity`'s module (no
// method part when `method` is empty); the caller then refuses with its own code and text. No
// error information is left on the thread. Throws the COM error of a caller that cannot be named
// (no business call), and with UnaskedLock::kThrown the failure that kept the lock from being
// asked for (nothing logged here then).
bool TakeProgramLock(CBOCommon& object, const ComponentIdentity& identity, std::string_view method,
                     CProgramLock& lock, std::string_view lockId, com::HRESULT refusal,
                     std::string_view refusalText, UnaskedLock unasked = UnaskedLock::kRefused);

}  // namespace framework
