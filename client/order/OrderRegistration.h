// The order slip queued for registration in the background (the kit's slipkit::RegistQueue holds
// the queue and its worker, RegistrationQueue.h) and the road that registers one: the two
// recordsets built from the item's own copy, the slip inserted or updated through the order front,
// the lock handed over with the slip released after an update, the approval asked for, and what the
// screen is told.
//
// The item carries everything the road reads, taken when the slip was queued: the clerk is on the
// next slip by the time the worker registers this one, so nothing is read from the document.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/order/OrderRecordsets.h"
#include "client/order/OrderServer.h"
#include "client/order/OrderSlipBlock.h"
#include "client/order/OrderSlipText.h"
#include "client/slipkit/OwedApproval.h"

namespace j5240 {

// One slip waiting for registration: its copy and what goes with it.
struct RegistrationQueueItem {
  std::unique_ptr<OrderSlipBlock> block = std::make_unique<OrderSlipBlock>();
  LineMemos memos{};
  bool update = false;            // a stored, editable slip: it is updated, else inserted
  int32_t recordLock = 0;         // the lock on the stored slip, released by the registration
  bool approve = false;           // approved once stored
  bool keepsDrawnNumber = false;  // the number drawn for it: the series need not move
  bool printAfterUpdate = false;  // the clerk asked to print this stored slip once registered
};

// What a registration gave.
struct RegistrationOutcome {
  int32_t id = 0;      // the stored slip's id (the item's for an update)
  int32_t number = 0;  // the new slip's number after an insert, else 0
  bool print = false;  // the purchase order is to be printed
  // A failure after which the road went on: the lock of an update could not be released.
  bool lockReleaseFailed = false;
  std::string lockReleaseError;
  // The slip was stored but its approval was refused: the clerk is told, the slip is not
  // entered again.
  std::string approvalError;
};

struct RegistrationSetting {
  RowWriting writing;
  OrderCaller caller;
  std::string userId;
  std::string computerName;
  bool issueOrderForm = false;  // purchase-order mode: print the form after registration
};

class OrderRegistration {
 public:
  // Registers `item`; throws com::ComError (nothing sent when the recordsets cannot be built).
  static RegistrationOutcome Register(const RegistrationQueueItem& item,
                                      const RegistrationSetting& setting);
  // The calls a slip stored before its run ended is approved by (slipkit::OwedApproval): its
  // number and approval read back, and the approval Register asks; `setting` is asked at each
  // call, as each registration is given its own.
  static slipkit::ApprovalCalls StoredSlipApproval(std::function<RegistrationSetting()> setting);
  // Releases a lock of this screen; throws com::ComError.
  static void ReleaseLock(const RegistrationSetting& setting, int32_t lock);
};

}  // namespace j5240
