#include "server/framework/ProgramLock.h"

#include <exception>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/win/Clock.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ServerSettings.h"

namespace framework {
namespace {

constexpr int16_t kGranted = -1;
constexpr int16_t kBusy = 0;

// The key of a lock in its call chain's locks (complus::CallScope::JoinLock).
std::string CallLockKey(const std::string& userAccount, const std::string& programId) {
  return "ProgramLock|" + userAccount + "|" + programId;
}

// The holder's details are not kept: the step that refuses asks again who holds the lock, when
// the wait is over, and names it (ProgramLockStep.h).
void CloseHolderInfo(const com::Variant& holderInfo) {
  if (ado::RecordsetPtr holder = ado::Recordset::FromVariant(holderInfo);
      holder && holder->IsOpen())
    holder->Close();
}

struct Retries {
  uint64_t interval;
  uint64_t num;
};

Retries ReadRetries() {
  return {ReadServerDword("PlockRetryInterval", CProgramLock::kDefaultRetryInterval),
          ReadServerDword("PlockRetryNum", CProgramLock::kDefaultRetryNum)};
}

int32_t UserKeyOf(const std::string& account) {
  com::ComPtr<components::IUserKeyLookup> users;
  CheckComResult(com::CreateInstance(components::kClsidUserKeyLookup, users));
  int32_t userKey = 0;
  CheckComResult(users->GetUserKey(account, userKey));
  return userKey;
}

// Asks (`ask` gives the service's answer) while the service answers busy, as often and as far
// apart as `retries` say; the last answer.
template <class Ask>
int16_t Poll(const Retries& retries, Ask ask) {
  int16_t answer = kBusy;
  uint64_t polls = 0;
  do {
    answer = ask();
    // Never wait holding the write lock: the holder of the program lock may need the database
    // to finish. A call that has already written cannot give the lock up, so it stops asking
    // and fails; its retrying front makes the whole call again later.
    if (answer == kBusy && !complus::CallScope::ReleaseForWait())
      break;
    if (answer == kBusy)
      win::Sleep(static_cast<uint32_t>(retries.interval));
    ++polls;
  } while (answer == kBusy && polls <= retries.num);
  return answer;
}

// Runs `take` (true: held, `number` set); whatever kept it from asking or being answered goes to
// `failure`, and nothing is held then.
template <class Take>
bool Asking(std::optional<ComFailure>& failure, int32_t& number, Take take) noexcept {
  try {
    return take();
  } catch (const ComFailure& thrown) {
    failure = thrown;
  } catch (const com::ComError& error) {
    failure = ComFailure(error.hr(), ErrorInfoOf(error));
  } catch (const std::exception& error) {
    failure = ComFailure(com::E_FAIL, com::ErrorInfo{{}, "ProgramLock", error.what()});
  }
  number = 0;
  return false;
}

}  // namespace

CProgramLock::~CProgramLock() {
  Unlock();
}

void CProgramLock::SetOwner(std::string userAccount, std::string programId) {
  userAccount_ = std::move(userAccount);
  programId_ = std::move(programId);
}

bool CProgramLock::Lock() noexcept {
  Unlock();
  failure_.reset();
  return Asking(failure_, lockNumber_, [&] {
    const std::string key = CallLockKey(userAccount_, programId_);
    if (const std::optional<int32_t> held = complus::CallScope::JoinLock(key)) {
      lockNumber_ = *held;
      return true;
    }
    if (!RequestLock())
      return false;
    complus::CallScope::HoldLock(key, lockNumber_);
    return true;
  });
}

bool CProgramLock::LockWith(CProgramLock& second, bool& refusedSecond) noexcept {
  refusedSecond = false;
  second.Unlock();
  Unlock();
  failure_.reset();
  second.failure_.reset();
  std::optional<bool> together;
  if (!Asking(failure_, lockNumber_, [&] {
        together = RequestTogether(second, refusedSecond);
        return together.value_or(true);
      }))
    return false;
  if (together)
    return true;
  // Each by itself, this one first; neither is kept when the second is not held.
  if (!Lock())
    return false;
  if (second.Lock())
    return true;
  refusedSecond = true;
  Unlock();
  return false;
}

bool CProgramLock::RequestLock() {
  const Retries retries = ReadRetries();
  com::ComPtr<components::IProgramLockService> service;
  CheckComResult(com::CreateInstance(components::kClsidProgramLockService, service));
  const int32_t userKey = UserKeyOf(userAccount_);

  const std::string text = shared_ ? components::kShareWithSavers : "";
  com::Variant holderInfo;
  com::Variant lockNumber;
  const int16_t answer = Poll(retries, [&] {
    int16_t answered = kBusy;
    holderInfo = com::Variant();
    CheckComResult(
        service->RequestLock(userKey, programId_, text, holderInfo, lockNumber, answered));
    return answered;
  });
  if (answer != kGranted) {
    CloseHolderInfo(holderInfo);
    return false;
  }
  lockNumber_ = lockNumber.ToI4();
  return true;
}

std::optional<bool> CProgramLock::RequestTogether(CProgramLock& second, bool& refusedSecond) {
  const std::string key = CallLockKey(userAccount_, programId_);
  const std::string secondKey = CallLockKey(second.userAccount_, second.programId_);
  // A lock the chain holds is joined, not asked for: each goes by itself then.
  if (userAccount_ != second.userAccount_ || shared_ != second.shared_ ||
      complus::CallScope::HoldsLock(key) || complus::CallScope::HoldsLock(secondKey))
    return std::nullopt;
  const Retries retries = ReadRetries();
  com::ComPtr<components::IProgramLockService> service;
  CheckComResult(com::CreateInstance(components::kClsidProgramLockService, service));
  const auto pair = service.As<components::IProgramLockPair>();
  if (!pair)
    return std::nullopt;
  const int32_t userKey = UserKeyOf(userAccount_);

  const std::string text = shared_ ? components::kShareWithSavers : "";
  com::Variant holderInfo;
  com::Variant firstNumber;
  com::Variant secondNumber;
  int16_t refused = 0;
  const int16_t answer = Poll(retries, [&] {
    int16_t answered = kBusy;
    holderInfo = com::Variant();
    CheckComResult(pair->RequestLocks(userKey, programId_, second.programId_, text, holderInfo,
                                      firstNumber, secondNumber, answered, refused));
    return answered;
  });
  if (answer != kGranted) {
    CloseHolderInfo(holderInfo);
    refusedSecond = refused != 0;
    return false;
  }
  lockNumber_ = firstNumber.ToI4();
  second.lockNumber_ = secondNumber.ToI4();
  complus::CallScope::HoldLock(key, lockNumber_);
  complus::CallScope::HoldLock(secondKey, second.lockNumber_);
  return true;
}

void CProgramLock::Unlock() noexcept {
  if (lockNumber_ <= 0)
    return;
  if (!complus::CallScope::LeaveLock(lockNumber_)) {
    lockNumber_ = 0;  // another holder in the call chain keeps it
    return;
  }
  try {
    com::ComPtr<components::IProgramLockService> service;
    if (com::FAILED(com::CreateInstance(components::kClsidProgramLockService, service)) ||
        !service || com::FAILED(service->ReleaseLock(lockNumber_))) {
      // A failed release is silent (the saving body has nothing left to do about it); its error
      // information must not be taken for a later call's.
      com::GetErrorInfo();
    }
  } catch (const std::exception&) {
  }
  lockNumber_ = 0;
}

}  // namespace framework
