/*
 * Runs registrations one at a time on a worker thread, in the order they were appended. The mutex
 * guards the list and the stop flag, while the handler runs unlocked.
 */
#include "client/sales/RegistQueue.h"

namespace j6360 {

RegistQueue::~RegistQueue() {
  WaitRegistThread();
}

void RegistQueue::Start(Handler handler) {
  // A second call while the worker is running keeps the first handler.
  if (worker_.joinable())
    return;
  handler_ = std::move(handler);
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }
  worker_ = std::thread([this] { Run(); });
}

void RegistQueue::Append(RegistItem item) {
  {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
  }
  wake_.notify_one();
}

const RegistItem* RegistQueue::PeekRegistItem() {
  std::lock_guard lock(mutex_);
  return items_.empty() ? nullptr : &items_.front();
}

bool RegistQueue::RemoveRegistItem() {
  {
    std::lock_guard lock(mutex_);
    if (items_.empty())
      return false;
    items_.pop_front();
    if (!items_.empty())
      return true;
  }
  emptied_.notify_all();
  return true;
}

void RegistQueue::WaitUntilEmpty() {
  // The worker must not wait here, as it alone empties the queue; without a worker nobody would.
  if (!worker_.joinable() || std::this_thread::get_id() == worker_.get_id())
    return;
  std::unique_lock lock(mutex_);
  emptied_.wait(lock, [this] { return items_.empty(); });
}

size_t RegistQueue::size() {
  std::lock_guard lock(mutex_);
  return items_.size();
}

void RegistQueue::WaitRegistThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable())
    worker_.join();
}

void RegistQueue::Run() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !items_.empty(); });
      // A stop ends the loop only once the queue is empty, so waiting items are still handled.
      if (items_.empty())
        return;
    }
    // Only the worker removes items while it runs, so the first one stays put unlocked; a
    // deque keeps it in place while the document appends behind it.
    const RegistItem* item = PeekRegistItem();
    if (handler_)
      handler_(*item);
    // Removed only after handling, so WaitUntilEmpty also covers the item in progress.
    RemoveRegistItem();
  }
}

}  // namespace j6360
