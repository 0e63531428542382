// The queue of slips waiting for registration and the worker that registers them in the
// background, for any slip screen: the screen's item type holds its copy of the slip and what to
// do after it.
//
// Ownership: Append moves an item in; the queue owns it until the worker has handed it to the
// handler and removed it, whether its registration succeeded or failed. The first item stays in
// place while the handler runs (a deque keeps it there while the screen appends behind it), so
// the handler reads it without the lock.
//
// Threads: the screen's thread appends, asks the size and waits; one worker thread, started once,
// runs the handler for each item in queue order. The handler never runs on the screen's thread.
//
// Locks: `mutex_` guards `items_` and `stopping_`; `wake_` wakes the worker when an item is queued
// or the queue is stopped, `emptied_` the waiters when the last item is removed. The queue
// belongs to one document: two documents never share it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace slipkit {

template <class Item>
class RegistQueue {
 public:
  using Handler = std::function<void(const Item&)>;

  RegistQueue() = default;
  RegistQueue(const RegistQueue&) = delete;
  RegistQueue& operator=(const RegistQueue&) = delete;
  // Stops the worker after the slips already queued.
  ~RegistQueue() { WaitRegistThread(); }

  // Starts the worker, which hands each queued item to `handler` in queue order. Once only.
  void Start(Handler handler) {
    if (worker_.joinable())
      return;
    handler_ = std::move(handler);
    {
      std::lock_guard lock(mutex_);
      stopping_ = false;
    }
    worker_ = std::thread([this] { Run(); });
  }

  // Appends an item; the worker wakes for it.
  void Append(Item item) {
    {
      std::lock_guard lock(mutex_);
      items_.push_back(std::move(item));
    }
    wake_.notify_one();
  }

  // The first item, or null when the queue is empty. Valid until RemoveRegistItem.
  const Item* PeekRegistItem() {
    std::lock_guard lock(mutex_);
    return items_.empty() ? nullptr : &items_.front();
  }

  // Removes the first item: false at once when the queue is empty.
  bool RemoveRegistItem() {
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

  size_t size() {
    std::lock_guard lock(mutex_);
    return items_.size();
  }

  // Returns once every queued item has been handled (at once when no worker runs, or on the
  // worker itself, which would wait for itself).
  void WaitUntilEmpty() {
    if (!worker_.joinable() || std::this_thread::get_id() == worker_.get_id())
      return;
    std::unique_lock lock(mutex_);
    emptied_.wait(lock, [this] { return items_.empty(); });
  }

  // Lets the worker finish what is queued, then ends it and waits for it.
  void WaitRegistThread() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
      worker_.join();
  }

  bool running() const { return worker_.joinable(); }

 private:
  void Run() {
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !items_.empty(); });
        if (items_.empty())
          return;
      }
      // Only the worker removes items while it runs, so the first one stays put unlocked.
      const Item* item = PeekRegistItem();
      if (handler_)
        handler_(*item);
      RemoveRegistItem();
    }
  }

  Handler handler_;  // set before the worker starts, read only by it
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable emptied_;
  std::deque<Item> items_;  // guarded by mutex_
  bool stopping_ = false;   // guarded by mutex_
  std::thread worker_;
};

}  // namespace slipkit
