#include "server/framework/ProgramLockStep.h"

#include <exception>
#include <optional>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/DatabaseError.h"
#include "platform/tools/TextValues.h"
#include "server/framework/BOCommon.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ProgramLock.h"

namespace framework {
namespace {

constexpr int16_t kGranted = -1;
constexpr int16_t kBusy = 0;

std::string FieldText(const ado::Recordset& row, std::string_view field) {
  if (row.FieldIndex(field) < 0)
    return std::string();
  return nuvtools::TextValue(row, field);
}

// Who holds `lockId` now, as the lock service tells a second request made as a saver's (one
// that held it alone would leave savers waiting behind it); none when the service cannot be
// asked or the lock has come free meanwhile (it is given back at once). The holder lock's own
// wait has already ended; this one request does not wait.
std::optional<std::string> Holder(const std::string& account, std::string_view lockId) {
  try {
    const auto service = CreateComponentOrNull<components::IProgramLockService>(
        components::kClsidProgramLockService);
    const auto users =
        CreateComponentOrNull<components::IUserKeyLookup>(components::kClsidUserKeyLookup);
    int32_t userKey = 0;
    if (!service || !users || com::FAILED(users->GetUserKey(account, userKey)))
      return std::nullopt;
    com::Variant info;
    com::Variant number;
    int16_t answer = kBusy;
    if (com::FAILED(service->RequestLock(userKey, std::string(lockId), components::kShareWithSavers,
                                         info, number, answer)))
      return std::nullopt;
    if (answer == kGranted) {
      service->ReleaseLock(number.ToI4());
      return std::nullopt;
    }
    const ado::RecordsetPtr holder = ado::Recordset::FromVariant(info);
    if (!holder || holder->IsBOF() || holder->IsEOF())
      return std::nullopt;
    // Built by parts: nothing here is a format.
    std::string text = "保持プログラム:";
    text += FieldText(*holder, "PlockProgramID");
    text += ", 保持ユーザー:";
    text += FieldText(*holder, "PlockUserKey");
    text += ", 保持コンピューター:";
    text += FieldText(*holder, "PlockComputerName");
    return text;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// What kept `lock` from asking goes on as itself when it is a lost race for the database, or
// when the caller wants every such failure as itself; else it is a refusal.
void ThrowUnasked(const CProgramLock& lock, UnaskedLock unasked) {
  if (lock.failure() &&
      (unasked == UnaskedLock::kThrown || database::IsRetryable(lock.failure()->hr())))
    throw *lock.failure();
}

// The refusal of `lock` (id `lockId`), which was not granted: what kept it from asking goes on
// as ThrowUnasked says, else the refusal's text, naming the holder where it can be asked.
std::string Refusal(const std::string& account, const CProgramLock& lock, std::string_view lockId,
                    std::string_view refusalText, UnaskedLock unasked) {
  ThrowUnasked(lock, unasked);
  std::string description(refusalText);
  description += " (ロックID:";
  description += lockId;
  if (const std::optional<std::string> holder = Holder(account, lockId)) {
    description += ", ";
    description += *holder;
  }
  description += ")";
  // A failed probe must not leave its error information for the refusal's.
  com::GetErrorInfo();
  return description;
}

void LogRefusal(CBOCommon& object, const ComponentIdentity& identity, std::string_view method,
                const std::string& account, com::HRESULT refusal, const std::string& refused) {
  object.LogError(
      refusal, identity.progId, "", refused,
      CBOCommon::FormatCallContext(account, identity.contextLabel, identity.moduleName, method));
}

}  // namespace

std::optional<std::string> TakeSaverLock(const std::string& account, CProgramLock& lock,
                                         std::string_view lockId, std::string_view refusalText,
                                         UnaskedLock unasked) {
  lock.SetOwner(account, std::string(lockId));
  lock.ShareWithSavers();
  if (lock.Lock())
    return std::nullopt;
  return Refusal(account, lock, lockId, refusalText, unasked);
}

std::optional<std::string> TakeSaverLocks(const std::string& account, SaverLock first,
                                          SaverLock second, std::string_view refusalText,
                                          UnaskedLock unasked) {
  for (const SaverLock& each : {first, second}) {
    each.lock.SetOwner(account, std::string(each.lockId));
    each.lock.ShareWithSavers();
  }
  bool refusedSecond = false;
  if (first.lock.LockWith(second.lock, refusedSecond))
    return std::nullopt;
  const SaverLock& refused = refusedSecond ? second : first;
  return Refusal(account, refused.lock, refused.lockId, refusalText, unasked);
}

std::optional<std::string> TakeProgramLock(CBOCommon& object, const ComponentIdentity& identity,
                                           std::string_view method, CProgramLock& lock,
                                           std::string_view lockId, com::HRESULT refusal,
                                           std::string_view refusalText, UnaskedLock unasked) {
  const std::string account = object.GetOriginalCallerName();
  std::optional<std::string> refused = TakeSaverLock(account, lock, lockId, refusalText, unasked);
  if (refused)
    LogRefusal(object, identity, method, account, refusal, *refused);
  return refused;
}

std::optional<std::string> TakeProgramLocks(CBOCommon& object, const ComponentIdentity& identity,
                                            std::string_view method, SaverLock first,
                                            SaverLock second, com::HRESULT refusal,
                                            std::string_view refusalText, UnaskedLock unasked) {
  const std::string account = object.GetOriginalCallerName();
  std::optional<std::string> refused = TakeSaverLocks(account, first, second, refusalText, unasked);
  if (refused)
    LogRefusal(object, identity, method, account, refusal, *refused);
  return refused;
}

}  // namespace framework
