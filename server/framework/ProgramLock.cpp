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
  try {
    const std::string key = CallLockKey(userAccount_, programId_);
    if (const std::optional<int32_t> held = complus::CallScope::JoinLock(key)) {
      lockNumber_ = *held;
      return true;
    }
    if (!RequestLock())
      return false;
    complus::CallScope::HoldLock(key, lockNumber_);
    return true;
  } catch (const ComFailure& failure) {
    failure_ = failure;
  } catch (const com::ComError& error) {
    failure_ = ComFailure(error.hr(), ErrorInfoOf(error));
  } catch (const std::exception& error) {
    failure_ = ComFailure(com::E_FAIL, com::ErrorInfo{{}, "ProgramLock", error.what()});
  }
  lockNumber_ = 0;
  return false;
}

bool CProgramLock::RequestLock() {
  const uint64_t retryInterval = ReadServerDword("PlockRetryInterval", kDefaultRetryInterval);
  const uint64_t retryNum = ReadServerDword("PlockRetryNum", kDefaultRetryNum);

  com::ComPtr<components::IProgramLockService> service;
  CheckComResult(com::CreateInstance(components::kClsidProgramLockService, service));
  com::ComPtr<components::IUserKeyLookup> users;
  CheckComResult(com::CreateInstance(components::kClsidUserKeyLookup, users));

  int32_t userKey = 0;
  CheckComResult(users->GetUserKey(userAccount_, userKey));

  const std::string text = shared_ ? components::kShareWithSavers : "";
  com::Variant holderInfo;
  com::Variant lockNumber;
  int16_t answer = kBusy;
  uint64_t polls = 0;
  do {
    holderInfo = com::Variant();
    CheckComResult(service->RequestLock(userKey, programId_, text, holderInfo, lockNumber, answer));
    // Never wait holding the write lock: the holder of the program lock may need the database
    // to finish. A call that has already written cannot give the lock up, so it stops asking
    // and fails; its retrying front makes the whole call again later.
    if (answer == kBusy && !complus::CallScope::ReleaseForWait())
      break;
    if (answer == kBusy)
      win::Sleep(static_cast<uint32_t>(retryInterval));
    ++polls;
  } while (answer == kBusy && polls <= retryNum);

  if (answer != kGranted) {
    CloseHolderInfo(holderInfo);
    return false;
  }
  lockNumber_ = lockNumber.ToI4();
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
