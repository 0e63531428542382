#include "server/sales/regist/NDfRegistRecordLocks.h"

#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {
namespace {

constexpr int32_t kAllLocked = 0;
constexpr int32_t kOrderHeldElsewhere = 1;
constexpr int32_t kSlipHeldElsewhere = 2;

int32_t LockNumber(const com::Variant& lock) {
  return nuvtools::LongValue(lock);
}

// The locks one request took. Unless the request hands them to its caller (Keep), they are
// released when it ends, so a request that fails half-way leaves nothing held.
class TakenLocks {
 public:
  explicit TakenLocks(components::IRecordLockService& service) : service_(service) {}
  ~TakenLocks() {
    for (const int32_t number : numbers_)
      service_.UnlockRecord(number);  // best effort: the request already failed
  }
  TakenLocks(const TakenLocks&) = delete;
  TakenLocks& operator=(const TakenLocks&) = delete;

  // Asks for one lock; true when it is held (and noted), false when someone else holds it.
  bool Lock(const std::string& table, int32_t recordId, const std::string& programId,
            const std::string& computerName, com::Variant& holder, com::Variant& lock) {
    int16_t result = 0;
    framework::CheckComResult(
        service_.LockRecord(table, recordId, programId, computerName, holder, lock, result));
    if (result == 0)
      return false;
    if (LockNumber(lock) > 0)
      numbers_.push_back(LockNumber(lock));
    return true;
  }
  // Releases a lock this request took; its number is not handed out (0), so the caller never
  // releases a number the service may give to someone else.
  void Release(com::Variant& lock) {
    const int32_t number = LockNumber(lock);
    lock = com::Variant(int32_t{0});
    if (number == 0)
      return;
    std::erase(numbers_, number);
    framework::CheckComResult(service_.UnlockRecord(number));
  }
  void Keep() { numbers_.clear(); }

 private:
  components::IRecordLockService& service_;
  std::vector<int32_t> numbers_;
};

com::ComPtr<components::IRecordLockService> LockService(const RegistCall& call) {
  return CreateComponent<components::IRecordLockService>(components::kClsidRecordLockService,
                                                         call.errorText);
}

}  // namespace

com::HRESULT LockNDfRecord(const RegistCall& call, int32_t orderId, int32_t slipId,
                           int32_t journalId, int32_t journalId2, const std::string& programId,
                           const std::string& computerName, com::Variant& orderHolder,
                           com::Variant& slipHolder, com::Variant& orderLock,
                           com::Variant& slipLock, com::Variant* journalLock2,
                           com::Variant& locked) {
  orderLock = com::Variant(int32_t{0});
  slipLock = com::Variant(int32_t{0});
  int32_t answer = kAllLocked;
  const auto service = LockService(call);
  TakenLocks taken(*service);

  if (orderId != 0 &&
      !taken.Lock("NJuch", orderId, programId, computerName, orderHolder, orderLock)) {
    answer = kOrderHeldElsewhere;  // nothing else is tried
  } else {
    if (journalId == 0) {
      if (!taken.Lock("NDfh", slipId, programId, computerName, slipHolder, slipLock))
        answer += kSlipHeldElsewhere;
    } else if (!taken.Lock("Dfh", journalId, programId, computerName, slipHolder, slipLock)) {
      answer += kSlipHeldElsewhere;
    } else if (journalId2 != 0 &&
               !taken.Lock("Dfh", journalId2, programId, computerName, slipHolder, *journalLock2)) {
      answer += kSlipHeldElsewhere;
    }
    if (answer == kSlipHeldElsewhere) {
      // The slip is being edited elsewhere: what this request holds goes back.
      taken.Release(orderLock);
      orderHolder = com::Variant();
      if (journalId2 != 0)
        taken.Release(slipLock);
    }
  }
  taken.Keep();
  locked = com::Variant(answer);
  return com::S_OK;
}

com::HRESULT UnlockNDfRecord(const RegistCall& call, int32_t orderLock, int32_t slipLock,
                             int32_t journalLock2) {
  const auto service = LockService(call);
  if (orderLock != 0)
    framework::CheckComResult(service->UnlockRecord(orderLock));
  framework::CheckComResult(service->UnlockRecord(slipLock));
  if (journalLock2 != 0)
    framework::CheckComResult(service->UnlockRecord(journalLock2));
  return com::S_OK;
}

}  // namespace nuvndfregist::regist
