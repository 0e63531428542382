// The sales slip queued for registration in the background (slipkit::RegistQueue holds the queue,
// its worker and its promises): the copy of the slip, the lock ids held for it and what to do
// after it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/sales/SalesSlipRecords.h"
#include "client/sales/SlipText.h"
#include "client/slipkit/RegistQueue.h"

namespace j6360 {

// A slip copied for registration, with the lock ids held for it and what to do after it.
struct RegistItem {
  std::unique_ptr<SalesSlip> slip = std::make_unique<SalesSlip>();
  bool stored = false;  // the slip is on the server already: it is updated
  int32_t lockSlipId = 0;
  int32_t lockSlipId2 = 0;
  int32_t lockOrderId = 0;
  int32_t lockShipmentId = 0;
  int32_t lockTakeOverId = 0;
  bool approve = false;
  bool updateArrivalDate = false;  // only the arrival date is registered
  bool keepsDrawnNumber = false;
  // The clerk's answer to print this stored slip once registered, taken when it was queued.
  bool printThisSlip = false;
  // The screen was opened to make this slip for another screen (the checklist or the shipment
  // screen): a failure tells that screen so and closes this one.
  bool forAnotherScreen = false;
  // The product codes each line kept when the slip was queued: the worker's failure log reads
  // these, never the document's, which the clerk is already changing.
  std::vector<RowCodes> rowCodes;
};

// The sales slip screen's queue: the kit's queue over its items.
using RegistQueue = slipkit::RegistQueue<RegistItem>;

}  // namespace j6360
