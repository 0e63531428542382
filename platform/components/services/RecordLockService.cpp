/*
 * Grants and releases locks on single records, each kept as a row of the store's record lock
 * table. A request runs in one store transaction: it takes a key lock for the record, reads the
 * rows held on it, deletes those whose holder is gone, and then either describes a live holder or
 * inserts a row of its own. The number of that row is what the caller later gives back to release
 * the lock.
 */
#include "platform/components/services/RecordLockService.h"

#include "platform/com/Text.h"
#include "platform/components/query/Stamp.h"
#include "platform/components/services/LockRows.h"
#include "platform/components/services/ProcessIdentity.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"
#include "platform/database/Transaction.h"

namespace components {
namespace {

// Counted in UTF-16 units, so a character outside the basic plane counts as two.
constexpr size_t kMaxName = 32;

// The same columns serve to write a holder, recognize it, test whether it is gone and release it,
// so these steps must keep sharing this one list.
constexpr LockRows::HolderColumns kRecordHolder{"RlockHost",       "RlockBootID", "RlockProcessID",
                                                "RlockStartToken", "RlockOwner",  "RlockLeaseUntil",
                                                "RlockConnection"};

}  // namespace

HRESULT RecordLockService::LockRecord(const std::string& tableName, int32_t recordId,
                                      const std::string& programId, const std::string& computerName,
                                      com::Variant& lockInfo, com::Variant& lockNumber,
                                      int16_t& result) {
  // Set before anything can fail, so a failed call leaves no holder, number 0 and result 0.
  lockInfo = com::Variant();
  lockNumber = com::Variant(int32_t{0});
  result = 0;
  return ComponentCall::Run(kInfo, IRecordLockService::kIid, [&] {
    if (tableName.empty() || com::text::Utf16Length(tableName) > kMaxName)
      ThrowFailure(com::E_INVALIDARG, "A record lock's table name is 1 to 32 characters");
    if (com::text::Utf16Length(programId) > kMaxName)
      ThrowFailure(com::E_INVALIDARG, "A program id is at most 32 characters");
    const std::string owner = LockOwner::Current(objectId_);
    const database::TableDefinition& table = ServiceStore::RecordLocks();
    auto store = ServiceStore::ThreadSession();
    database::Transaction transaction(*store);
    ServiceStore::Start(*store, ServiceStore::WhenBusy::Fail);
    // Nobody else checks this record and takes it between this request's look and its insert.
    store->LockKey("RecordLock|" + tableName + "|" + std::to_string(recordId));

    database::TableQuery held(table);
    held.Where("RlockTable", com::Variant(tableName))
        .Where("RlockRecordID", com::Variant(recordId));
    ado::RecordsetPtr rows = LockRows::Read(*store, held);
    ado::RecordsetPtr blocking;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      // All three parts must match: if a process holds record 7 for program A, its request for
      // program B on the same computer is refused.
      const bool sameHolder = LockRows::HeldBy(*rows, kRecordHolder, owner) &&
                              rows->GetValue("RlockProgramID").ToText() == programId &&
                              rows->GetValue("RlockComputerName").ToText() == computerName;
      // Tested before the holder is compared, so a dead row never blocks. The loop runs on after a
      // blocking row is found, to sweep the remaining dead ones; only the first live one is
      // reported.
      if (LockRows::HolderIsGone(*store, *rows, kRecordHolder)) {
        LockRows::Delete(*store, table, rows->GetValue("RlockNo").ToI4());
      } else if (!sameHolder && !blocking) {
        blocking = LockRows::Describe(table, *rows,
                                      {"RlockTable", "RlockRecordID", "RlockProgramID",
                                       "RlockComputerName", "RlockProcessID", "RlockTime"});
      }
    }
    if (blocking) {
      transaction.Commit();  // keeps the sweep of dead holders
      // A refusal is a successful call: S_OK with result 0, number 0 and the holder's row in
      // lockInfo.
      lockInfo = blocking->ToVariant();
      result = 0;
      return com::S_OK;
    }

    // Reached also when the same holder already has the record: it gets a further row, and
    // releasing one number leaves the other row in place.
    std::vector<LockRows::Value> values = LockRows::NewHolder(*store, kRecordHolder, owner);
    values.push_back({"RlockTable", com::Variant(tableName)});
    values.push_back({"RlockRecordID", com::Variant(recordId)});
    values.push_back({"RlockProgramID", com::Variant(programId)});
    values.push_back({"RlockComputerName", com::Variant(computerName)});
    values.push_back({"RlockTime", com::Variant::Date(Stamp::NowOleDate())});
    const int32_t number = LockRows::Insert(*store, table, values);
    transaction.Commit();
    // Handed out only after the commit, so the caller never gets a number for a lock that was not
    // stored.
    lockNumber = com::Variant(number);
    result = 1;
    return com::S_OK;
  });
}

HRESULT RecordLockService::UnlockRecord(int32_t lockNumber) {
  return ComponentCall::Run(kInfo, IRecordLockService::kIid, [&] {
    // When the calling business call holds writes, the lock goes only once that call has ended.
    return LockRows::Release(ServiceStore::RecordLocks(), "RlockNo", kRecordHolder, lockNumber,
                             "Record lock");
  });
}

}  // namespace components
