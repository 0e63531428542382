#include "platform/components/services/ProgramLockService.h"

#include "platform/com/Text.h"
#include "platform/components/query/Stamp.h"
#include "platform/components/services/LockOwner.h"
#include "platform/components/services/LockRows.h"
#include "platform/components/services/ProcessIdentity.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"
#include "platform/database/Transaction.h"

namespace components {
namespace {

constexpr size_t kMaxProgramId = 32;

constexpr LockRows::HolderColumns kHolder{"PlockComputerName", "PlockBootID", "PlockProcessID",
                                          "PlockStartToken",   "PlockOwner",  "PlockLeaseUntil",
                                          "PlockConnection"};

}  // namespace

HRESULT ProgramLockService::RequestLock(int32_t userKey, const std::string& programId,
                                        const std::string& text, com::Variant& holderInfo,
                                        com::Variant& lockNumber, int16_t& answer) {
  holderInfo = com::Variant();
  lockNumber = com::Variant();
  answer = 0;
  return ComponentCall::Run(kInfo, IProgramLockService::kIid, [&] {
    if (programId.empty() || com::text::Utf16Length(programId) > kMaxProgramId)
      ThrowFailure(com::E_INVALIDARG, "A program id is 1 to 32 characters");
    const std::string owner = LockOwner::Current(objectId_);
    const bool shared = text == kShareWithSavers;
    const database::TableDefinition& table = ServiceStore::ProgramLocks();
    auto store = ServiceStore::ThreadSession();
    database::Transaction transaction(*store);
    ServiceStore::Start(*store, ServiceStore::WhenBusy::Fail);
    // Nobody else checks this program id and takes it between this request's look and its insert;
    // savers sharing it look and insert side by side, never beside a request to hold it alone.
    store->LockKey("ProgramLock|" + programId, shared);

    database::TableQuery held(table);
    held.Where("PlockProgramID", com::Variant(programId));
    ado::RecordsetPtr rows = LockRows::Read(*store, held);
    ado::RecordsetPtr blocking;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      const bool sameHolder = LockRows::HeldBy(*rows, kHolder, owner) &&
                              rows->GetValue("PlockUserKey").ToI4() == userKey;
      const com::Variant rowShared = rows->GetValue("PlockShared");
      const bool heldShared = !rowShared.IsNull() && rowShared.ToI4() != 0;
      if (LockRows::HolderIsGone(*store, *rows, kHolder)) {
        LockRows::Delete(*store, table, rows->GetValue("PlockID").ToI4());
      } else if (!sameHolder && !(shared && heldShared) && !blocking) {
        blocking = LockRows::Describe(
            table, *rows,
            {"PlockProgramID", "PlockUserKey", "PlockComputerName", "PlockProcessID", "PlockTime"});
      }
    }
    if (blocking) {
      transaction.Commit();  // keeps the sweep of dead holders
      holderInfo = blocking->ToVariant();
      answer = 0;
      return com::S_OK;
    }

    std::vector<LockRows::Value> values = LockRows::NewHolder(kHolder, owner);
    values.push_back({"PlockProgramID", com::Variant(programId)});
    values.push_back({"PlockUserKey", com::Variant(userKey)});
    values.push_back({"PlockTime", com::Variant::Date(Stamp::NowOleDate())});
    values.push_back({"PlockShared", com::Variant(static_cast<int16_t>(shared ? 1 : 0))});
    const int32_t number = LockRows::Insert(*store, table, values);
    transaction.Commit();
    lockNumber = com::Variant(number);
    answer = -1;
    return com::S_OK;
  });
}

HRESULT ProgramLockService::ReleaseLock(int32_t lockNumber) {
  return ComponentCall::Run(kInfo, IProgramLockService::kIid, [&] {
    return LockRows::Release(ServiceStore::ProgramLocks(), "PlockID", kHolder, lockNumber,
                             "Program lock");
  });
}

}  // namespace components
