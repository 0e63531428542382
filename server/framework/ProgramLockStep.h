// The program lock a registering step waits for before it writes, as every slip server takes it:
// a lock id ("J9460T", "P5240T" ...) that master maintenance holds alone while it deletes masters,
// asked in the name of the call's original caller through the framework's holder (CProgramLock:
// PlockRetryNum + 1 requests at most, PlockRetryInterval milliseconds apart, holding no write
// lock of the database meanwhile).
//
// A saver holds the lock beside every other saver (CProgramLock::ShareWithSavers), of its own
// program and of the linked programs it changes: what two saves share, the database keeps apart
// (SQLite's write lock; on PostgreSQL the rows they read to rewrite), so savers never wait for
// each other here. A saver waits only while master maintenance holds the lock, or waits to.
//
// A lock that is not granted (held past the wait, refused) is refused with a text that names it
// and who holds it: its program id, user key and computer, as the lock service answers a second
// request that does not wait. A lock that could not be asked for because the database (the lock
// store) stayed busy past the busy timeout is that lost race, never a refusal: its retryable code
// and the clerk's text, which the retrying fronts try again. Any other failure to ask (a lock
// component missing) is, as the caller chooses (UnaskedLock), a refusal as a holder's is, naming
// the lock only, or that failure's own COM error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"

namespace framework {

class CBOCommon;
class CProgramLock;
struct ComponentIdentity;

// What a failure to ask for a lock that is no lost race for the database becomes
// (CProgramLock::failure: a component missing or failing).
enum class UnaskedLock {
  kRefused,  // the refusal of a held lock
  kThrown,   // its own COM error, thrown for the method frame to report as what it is
};

// Takes `lockId` into `lock` for `account`, beside the other savers; the step keeps `lock` until
// its work is done (its destructor releases it on every way out). nullopt when held; otherwise
// the refusal's text: `refusalText` followed by " (ロックID:<id>[, 保持プログラム:<program>,
// 保持ユーザー:<key>, 保持コンピューター:<computer>])". Throws the lost race (a ComFailure of a
// retryable code, database::IsRetryable) that kept the lock from being asked for, and with
// UnaskedLock::kThrown any other failure that did. No error information is left on the thread.
std::optional<std::string> TakeSaverLock(const std::string& account, CProgramLock& lock,
                                         std::string_view lockId, std::string_view refusalText,
                                         UnaskedLock unasked = UnaskedLock::kRefused);

// A lock of a pair asked for together, and its id.
struct SaverLock {
  CProgramLock& lock;
  std::string_view lockId;
};

// TakeSaverLock of two locks at once (CProgramLock::LockWith): both held, or neither and the
// refusal of the one not granted, as TakeSaverLock answers it.
std::optional<std::string> TakeSaverLocks(const std::string& account, SaverLock first,
                                          SaverLock second, std::string_view refusalText,
                                          UnaskedLock unasked = UnaskedLock::kRefused);

// TakeSaverLock for the caller of `object`'s running call, and a refusal written to the error log
// before it is answered: code `refusal`, source `identity`'s ProgID, the refusal's text, and the
// call context of `method` of `identity`'s module (no method part when `method` is empty). The
// caller then refuses with its own code and the text answered. Throws the COM error of a caller
// that cannot be named (no business call), and a failure to ask as TakeSaverLock (nothing logged
// here then).
std::optional<std::string> TakeProgramLock(CBOCommon& object, const ComponentIdentity& identity,
                                           std::string_view method, CProgramLock& lock,
                                           std::string_view lockId, com::HRESULT refusal,
                                           std::string_view refusalText,
                                           UnaskedLock unasked = UnaskedLock::kRefused);

// TakeProgramLock of two locks at once (TakeSaverLocks): the refusal of the one not granted is
// logged and answered as TakeProgramLock would log and answer it.
std::optional<std::string> TakeProgramLocks(CBOCommon& object, const ComponentIdentity& identity,
                                            std::string_view method, SaverLock first,
                                            SaverLock second, com::HRESULT refusal,
                                            std::string_view refusalText,
                                            UnaskedLock unasked = UnaskedLock::kRefused);

}  // namespace framework
