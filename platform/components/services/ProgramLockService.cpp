#include "platform/components/services/ProgramLockService.h"

#include <optional>
#include <vector>
#include "platform/com/Text.h"
#include "platform/components/query/Stamp.h"

#include "platform/components/services/LockLeases.h"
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

// PlockShared of a row: held alone, held beside other savers, or a mark left by a request to
// hold the id alone that found savers holding it.
constexpr int16_t kHeldAlone = 0;
constexpr int16_t kHeldShared = 1;
constexpr int16_t kWaitsAlone = 2;
// How long a mark keeps new savers out after its request was last made: a few of the waiting
// request's polls (PlockRetryInterval, 500 ms by default), so a request that stopped asking
// keeps savers out only that long.
constexpr double kMarkSeconds = 3;

int16_t KindOf(ado::Recordset& rows) {
  const com::Variant kind = rows.GetValue("PlockShared");
  return kind.IsNull() || kind.IsEmpty() ? kHeldAlone : static_cast<int16_t>(kind.ToI4());
}

// A mark is over when its request stopped asking, whoever made it, or its holder is gone.
bool MarkIsOver(database::Session& store, ado::Recordset& rows) {
  return LockLeases::HasRunOut(rows.GetValue("PlockLeaseUntil")) ||
         LockRows::HolderIsGone(store, rows, kHolder);
}

std::vector<LockRows::Value> HolderValues(const database::Session& store, const std::string& owner,
                                          const std::string& programId, int32_t userKey,
                                          int16_t kind) {
  std::vector<LockRows::Value> values = LockRows::NewHolder(store, kHolder, owner);
  values.push_back({"PlockProgramID", com::Variant(programId)});
  values.push_back({"PlockUserKey", com::Variant(userKey)});
  values.push_back({"PlockTime", com::Variant::Date(Stamp::NowOleDate())});
  values.push_back({"PlockShared", com::Variant(kind)});
  return values;
}

// Leaves (or renews) the mark of a request to hold `programId` alone that must wait for savers:
// until it is over, new savers are refused, so the savers holding it finish and the request is
// granted at one of its next polls.
void LeaveMark(database::Session& store, std::optional<int32_t> mark, const std::string& owner,
               const std::string& programId, int32_t userKey) {
  if (mark)
    LockRows::Delete(store, ServiceStore::ProgramLocks(), *mark);
  std::vector<LockRows::Value> values = HolderValues(store, owner, programId, userKey, kWaitsAlone);
  for (LockRows::Value& value : values) {
    if (value.column == "PlockLeaseUntil")
      value.value = com::Variant(Stamp::NowOleDate() + kMarkSeconds / Stamp::kSecondsPerDay);
  }
  LockRows::Insert(store, ServiceStore::ProgramLocks(), values);
}

// What a request finds held of its program id.
struct Look {
  ado::RecordsetPtr blocking;      // the holder that refuses it (described), or null
  std::optional<int32_t> ownMark;  // the mark this holder left waiting to hold it alone
};

ado::RecordsetPtr DescribeHolder(ado::Recordset& rows) {
  return LockRows::Describe(
      ServiceStore::ProgramLocks(), rows,
      {"PlockProgramID", "PlockUserKey", "PlockComputerName", "PlockProcessID", "PlockTime"});
}

// Reads the locks of `programId`, deleting those whose holders are gone and marks that are over.
// A holder refuses a request unless it is the same holder or both share. A live mark refuses
// savers, but for those of its own process made by its user or through its holder, which never
// wait for their own request; it is that user's in that process (a poller asks through a new
// service object each time).
Look LookAt(database::Session& store, const std::string& programId, const std::string& owner,
            int32_t userKey, bool shared) {
  const database::TableDefinition& table = ServiceStore::ProgramLocks();
  database::TableQuery held(table);
  held.Where("PlockProgramID", com::Variant(programId));
  ado::RecordsetPtr rows = LockRows::Read(store, held);
  Look look;
  ado::RecordsetPtr waitingAlone;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    const bool sameOwner = LockRows::HeldBy(*rows, kHolder, owner);
    const bool sameUser = rows->GetValue("PlockUserKey").ToI4() == userKey;
    const bool sameHolder = sameOwner && sameUser;
    const int16_t kind = KindOf(*rows);
    const int32_t id = rows->GetValue("PlockID").ToI4();
    if (kind == kWaitsAlone) {
      const bool sameProcess =
          LockRows::HolderOf(*rows, kHolder).SameProcess(ProcessIdentity::Current());
      if (MarkIsOver(store, *rows))
        LockRows::Delete(store, table, id);
      else if (sameProcess && sameUser)
        look.ownMark = id;
      else if (shared && !sameOwner && !waitingAlone)
        waitingAlone = DescribeHolder(*rows);
    } else if (LockRows::HolderIsGone(store, *rows, kHolder)) {
      LockRows::Delete(store, table, id);
    } else if (!sameHolder && !(shared && kind == kHeldShared) && !look.blocking) {
      look.blocking = DescribeHolder(*rows);
    }
  }
  if (!look.blocking)
    look.blocking = waitingAlone;
  return look;
}

// One request: who asks, for which id, and how.
struct Request {
  const std::string& owner;
  const std::string& programId;
  int32_t userKey;
  bool shared;
};

void CheckProgramId(const std::string& programId) {
  if (programId.empty() || com::text::Utf16Length(programId) > kMaxProgramId)
    ThrowFailure(com::E_INVALIDARG, "A program id is 1 to 32 characters");
}

// The row of a granted request, where no row of its id is there (for a saver, none but other
// savers', which never refuse it, gone or not: a request to hold the id alone sweeps those whose
// holders are gone), in one statement; nullopt when any row is there.
std::optional<int32_t> InsertWhereNone(database::Session& store, const Request& request) {
  std::optional<LockRows::Value> besides;
  if (request.shared)
    besides = LockRows::Value{"PlockShared", com::Variant(kHeldShared)};
  return LockRows::InsertWhereNone(
      store, ServiceStore::ProgramLocks(),
      HolderValues(store, request.owner, request.programId, request.userKey,
                   request.shared ? kHeldShared : kHeldAlone),
      "PlockProgramID", com::Variant(request.programId), besides);
}

// What a request made inside the store's transaction came to: its lock's number, or the holder
// that refuses it.
struct Taken {
  std::optional<int32_t> number;
  ado::RecordsetPtr blocking;
};

// Weighs `request` inside the store's started transaction, which the caller commits either way:
// a refusal keeps the sweep of dead holders (and the mark it left).
Taken Take(database::Session& store, const Request& request) {
  // Nobody else checks this program id and takes it between this request's look and its insert;
  // savers sharing it look and insert side by side, never beside a request to hold it alone.
  store.LockKey("ProgramLock|" + request.programId, request.shared);
  // The common case, an id nobody holds or waits for, in one statement. Any other row there (a
  // holder alone, a mark, one whose holder is gone) takes the look below, which weighs each.
  // Savers side by side thus never read each other's rows in the store's one write turn.
  if (const std::optional<int32_t> number = InsertWhereNone(store, request))
    return {number, nullptr};
  const Look look =
      LookAt(store, request.programId, request.owner, request.userKey, request.shared);
  if (look.blocking) {
    if (!request.shared)
      LeaveMark(store, look.ownMark, request.owner, request.programId, request.userKey);
    return {std::nullopt, look.blocking};
  }
  if (look.ownMark && !request.shared)
    LockRows::Delete(store, ServiceStore::ProgramLocks(), *look.ownMark);  // its wait is over
  return {LockRows::Insert(store, ServiceStore::ProgramLocks(),
                           HolderValues(store, request.owner, request.programId, request.userKey,
                                        request.shared ? kHeldShared : kHeldAlone)),
          nullptr};
}

}  // namespace

HRESULT ProgramLockService::RequestLock(int32_t userKey, const std::string& programId,
                                        const std::string& text, com::Variant& holderInfo,
                                        com::Variant& lockNumber, int16_t& answer) {
  holderInfo = com::Variant();
  lockNumber = com::Variant();
  answer = 0;
  return ComponentCall::Run(kInfo, IProgramLockService::kIid, [&] {
    CheckProgramId(programId);
    const std::string owner = LockOwner::Current(objectId_);
    const Request request{owner, programId, userKey, text == kShareWithSavers};
    auto store = ServiceStore::ThreadSession();
    // The common case, where one statement is whole by itself, without the store's BEGIN and
    // COMMIT; any row there takes the transaction's road.
    if (ServiceStore::WritesAlone(*store)) {
      if (const std::optional<int32_t> number = InsertWhereNone(*store, request)) {
        lockNumber = com::Variant(*number);
        answer = -1;
        return com::S_OK;
      }
    }
    database::Transaction transaction(*store);
    ServiceStore::Start(*store, ServiceStore::WhenBusy::Fail);
    const Taken taken = Take(*store, request);
    transaction.Commit();
    if (!taken.number) {
      holderInfo = taken.blocking->ToVariant();
      return com::S_OK;
    }
    lockNumber = com::Variant(*taken.number);
    answer = -1;
    return com::S_OK;
  });
}

HRESULT ProgramLockService::RequestLocks(int32_t userKey, const std::string& firstId,
                                         const std::string& secondId, const std::string& text,
                                         com::Variant& holderInfo, com::Variant& firstNumber,
                                         com::Variant& secondNumber, int16_t& answer,
                                         int16_t& refusedSecond) {
  holderInfo = com::Variant();
  firstNumber = com::Variant();
  secondNumber = com::Variant();
  answer = 0;
  refusedSecond = 0;
  return ComponentCall::Run(kInfo, IProgramLockPair::kIid, [&] {
    CheckProgramId(firstId);
    CheckProgramId(secondId);
    const std::string owner = LockOwner::Current(objectId_);
    const bool shared = text == kShareWithSavers;
    auto store = ServiceStore::ThreadSession();
    database::Transaction transaction(*store);
    ServiceStore::Start(*store, ServiceStore::WhenBusy::Fail);
    const Taken first = Take(*store, {owner, firstId, userKey, shared});
    if (!first.number) {
      transaction.Commit();
      holderInfo = first.blocking->ToVariant();
      return com::S_OK;
    }
    const Taken second = Take(*store, {owner, secondId, userKey, shared});
    if (!second.number) {
      // Neither is held: the first goes again, the sweeps (and a mark) stay.
      LockRows::Delete(*store, ServiceStore::ProgramLocks(), *first.number);
      transaction.Commit();
      holderInfo = second.blocking->ToVariant();
      refusedSecond = -1;
      return com::S_OK;
    }
    transaction.Commit();
    firstNumber = com::Variant(*first.number);
    secondNumber = com::Variant(*second.number);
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
