#include "server/shipment/common/NSykProgramLock.h"

#include <exception>
#include <optional>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ProgramLock.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist {
namespace {

constexpr int16_t kGranted = -1;
constexpr int16_t kBusy = 0;

std::string FieldText(const ado::Recordset& row, std::string_view field) {
  if (row.FieldIndex(field) < 0)
    return std::string();
  const com::Variant value = row.GetValue(field);
  return value.IsNull() || value.IsEmpty() ? std::string() : value.ToText();
}

// Who holds `lockId` now, as the lock service tells a second request; none when the service
// cannot be asked or the lock has come free meanwhile (it is given back at once). The holder
// lock's own wait has already ended; this one request does not wait.
std::optional<std::string> Holder(const std::string& account, std::string_view lockId) {
  try {
    const auto service = framework::CreateComponentOrNull<components::IProgramLockService>(
        components::kClsidProgramLockService);
    const auto users = framework::CreateComponentOrNull<components::IUserKeyLookup>(
        components::kClsidUserKeyLookup);
    int32_t userKey = 0;
    if (!service || !users || com::FAILED(users->GetUserKey(account, userKey)))
      return std::nullopt;
    com::Variant info;
    com::Variant number;
    int16_t answer = kBusy;
    if (com::FAILED(service->RequestLock(userKey, std::string(lockId), "", info, number, answer)))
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

}  // namespace

void TakeProgramLock(const ShipmentCall& call, framework::CProgramLock& lock,
                     std::string_view lockId) {
  const std::string account = call.base.GetOriginalCallerName();
  lock.SetOwner(account, std::string(lockId));
  if (lock.Lock())
    return;
  std::string description(kTextProgramLock);
  description += " (ロックID:";
  description += lockId;
  if (const std::optional<std::string> holder = Holder(account, lockId)) {
    description += ", ";
    description += *holder;
  }
  description += ")";
  // A failed probe must not leave its error information for the refusal's.
  com::GetErrorInfo();
  call.base.LogError(NSYKREG_E_PRG_LOCK, call.base.identity().progId, "", description,
                     framework::CBOCommon::FormatCallContext(
                         account, CNSykRegistBase::kComponentName, std::string_view()));
  call.Refuse(NSYKREG_E_PRG_LOCK, kTextProgramLock);
}

}  // namespace nuvnsykregist
