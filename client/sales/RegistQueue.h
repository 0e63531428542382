// The queue of slips waiting for registration and the worker that registers them in the
// background. One lock guards the queue and what the worker shares with the document; a
// condition variable wakes the worker when a slip is queued or the queue is stopped. The queue
// belongs to one document: two documents never share it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "client/sales/SalesSlipRecords.h"
#include "client/sales/SlipText.h"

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

class RegistQueue {
 public:
  using Handler = std::function<void(const RegistItem&)>;

  RegistQueue() = default;
  RegistQueue(const RegistQueue&) = delete;
  RegistQueue& operator=(const RegistQueue&) = delete;
  // Stops the worker after the slips already queued.
  ~RegistQueue();

  // Starts the worker, which hands each queued item to `handler` in queue order. Once only.
  void Start(Handler handler);
  // Appends an item; the worker wakes for it.
  void Append(RegistItem item);
  // The first item, or null when the queue is empty. Valid until RemoveRegistItem.
  const RegistItem* PeekRegistItem();
  // Removes the first item: false at once when the queue is empty.
  bool RemoveRegistItem();
  size_t size();
  // Returns once every queued item has been handled (at once when no worker runs).
  void WaitUntilEmpty();
  // Lets the worker finish what is queued, then ends it and waits for it.
  void WaitRegistThread();
  bool running() const { return worker_.joinable(); }

 private:
  void Run();

  Handler handler_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable emptied_;
  std::deque<RegistItem> items_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace j6360
