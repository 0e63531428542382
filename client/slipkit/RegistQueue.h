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
//
// Journal: with KeepJournal, every item appended is kept in the screen's journal (SlipJournal.h)
// until the handler is done with it, and the items a queue of the same screen left behind (a
// crash, a kill) are queued first; one the journal cannot read goes to the screen's failure log
// with the reason. A queue asked to keep a journal never takes an item it cannot keep there (its
// folder cannot be made, a write fails): Append tells the clerk so and hands the item back, and
// the screen registers it at once, the clerk waiting for the answer. Each kept item carries a
// registration key (RegistrationKeys.h), open on the worker's thread while the handler runs, which
// the server stores with the slip's id: an item left behind whose key is stored already was stored
// before the crash and is not stored twice; it goes with that slip's id to the stored handler,
// which does what the crash left undone on it (OwedApproval.h), or is dropped when there is none.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "client/slipkit/FailureLog.h"
#include "client/slipkit/RegistrationKeys.h"
#include "client/slipkit/SlipJournal.h"
#include "platform/complus/RequestKey.h"
#include "platform/win/Clock.h"

namespace slipkit {

template <class Item>
class RegistQueue {
 public:
  using Handler = std::function<void(const Item&)>;
  // An item left behind whose slip was stored before its queue ended, with that slip's id (0
  // when the database holds none for it).
  using StoredHandler = std::function<void(const Item&, int32_t slipId)>;

  // How a screen's items are kept in its journal.
  struct Journal {
    std::string programId;
    std::string failureLog;  // the failure log's file name ("J6360.log")
    std::function<std::string(const Item&)> write;
    // Throws std::exception for a text it cannot read.
    std::function<Item(const std::string& text)> read;
  };

  // Shows the clerk a text (a box on the user-interface thread).
  using Tell = std::function<void(const std::string& text)>;

  // What the clerk is told before a slip the journal cannot keep is registered at once.
  static constexpr char kNotKeptText[] =
      "登録待ちの伝票を控えておけないため、この伝票はすぐに登録します。";
  static constexpr char kFolderCaption[] = "控えのフォルダ: ";

  RegistQueue() = default;
  RegistQueue(const RegistQueue&) = delete;
  RegistQueue& operator=(const RegistQueue&) = delete;
  // Stops the worker after the slips already queued.
  ~RegistQueue() { WaitRegistThread(); }

  // Starts the worker, which hands each queued item to `handler` in queue order, or to `stored`
  // an item left behind that was stored already (none: it is dropped). Once only.
  void Start(Handler handler, StoredHandler stored = {}) {
    if (worker_.joinable())
      return;
    handler_ = std::move(handler);
    storedHandler_ = std::move(stored);
    {
      std::lock_guard lock(mutex_);
      stopping_ = false;
    }
    worker_ = std::thread([this] { Run(); });
  }

  // Keeps the items in the screen's journal from now on, and queues what its earlier queues
  // left (once; later calls change nothing). Without a journal (its folder cannot be made) the
  // queue takes no item (Append); `tell` shows the clerk why, then.
  void KeepJournal(Journal journal, Tell tell = {}) {
    if (journalAsked_)
      return;  // once: a worker started again keeps the same journal
    journalAsked_ = true;
    tell_ = std::move(tell);
    codec_ = std::move(journal);
    try {
      journal_ = std::make_unique<SlipJournal>(codec_.programId);
    } catch (const std::exception& e) {
      journalFault_ = e.what();
      std::fprintf(stderr, "%s: the slips are not journaled: %s\n", codec_.programId.c_str(),
                   e.what());
      return;
    }
    std::vector<SlipJournal::Entry> left;
    try {
      left = journal_->TakeOver();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: the journal cannot be read: %s\n", codec_.programId.c_str(),
                   e.what());
    }
    for (SlipJournal::Entry& entry : left) {
      try {
        auto [key, text] = SplitKeyedEntry(entry.text);
        Item item = codec_.read(text);
        Queue({std::move(item), std::move(entry.name), std::move(key), true});
      } catch (const std::exception& e) {
        const std::string reason = std::string("登録待ちの伝票を読めませんでした。") + e.what();
        if (AppendFailureLog(FailureLogPath(codec_.failureLog),
                             FailureLogEntry(win::Now(), reason, FailureLogLines(entry.text))))
          journal_->Drop(entry.name);
      }
    }
  }

  // Takes `item` (moved out) once it is kept in the journal, when the queue keeps one; the
  // worker wakes for it. False, `item` untouched, when the journal cannot keep it: the clerk is
  // told (the Tell of KeepJournal) and the caller registers it itself.
  [[nodiscard]] bool Append(Item& item) {
    std::string entry;
    std::string key;
    if (journalAsked_) {
      std::string fault = journalFault_;
      if (journal_ != nullptr) {
        try {
          key = NewRegistrationKey();
          entry = journal_->Keep(KeyedEntry(key, codec_.write(item)));
        } catch (const std::exception& e) {
          fault = e.what();
        }
      }
      if (entry.empty()) {
        std::fprintf(stderr, "%s: a slip is not journaled: %s\n", codec_.programId.c_str(),
                     fault.c_str());
        // The clerk reads where the journal should be; the system's reason went to the log.
        if (tell_)
          tell_(std::string(kNotKeptText) + "\r\n" + kFolderCaption +
                SlipJournal::FolderOf(codec_.programId));
        return false;
      }
    }
    Queue({std::move(item), std::move(entry), std::move(key), false});
    return true;
  }

  // The first item, or null when the queue is empty. Valid until RemoveRegistItem.
  const Item* PeekRegistItem() {
    std::lock_guard lock(mutex_);
    return items_.empty() ? nullptr : &items_.front().item;
  }

  // Removes the first item (and its journal entry): false at once when the queue is empty.
  bool RemoveRegistItem() {
    std::string entry;
    bool emptied = false;
    {
      std::lock_guard lock(mutex_);
      if (items_.empty())
        return false;
      entry = std::move(items_.front().entry);
      items_.pop_front();
      emptied = items_.empty();
    }
    if (journal_ != nullptr)
      journal_->Drop(entry);
    if (emptied)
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
  struct Queued {
    Item item;
    std::string entry;  // its name in the journal; "" when not kept
    std::string key;    // its registration key; "" when not kept
    bool leftBehind;    // taken over from a queue that ended without storing it
  };

  void Queue(Queued queued) {
    {
      std::lock_guard lock(mutex_);
      items_.push_back(std::move(queued));
    }
    wake_.notify_one();
  }

  // The id of the slip stored under the first item's key, when the item, left behind by an
  // earlier queue, was stored before that queue ended. When the database cannot tell, the item
  // is handed on: the server refuses a key stored already.
  std::optional<int32_t> StoredBefore(const Queued& queued) {
    if (!queued.leftBehind || queued.key.empty())
      return std::nullopt;
    try {
      const std::optional<int32_t> slipId = RegisteredSlipId(queued.key);
      if (slipId)
        std::fprintf(stderr,
                     "%s: a slip left in the journal was stored before; it is not stored again\n",
                     codec_.programId.c_str());
      return slipId;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: a slip's registration is not known: %s\n", codec_.programId.c_str(),
                   e.what());
      return std::nullopt;
    }
  }

  void Handle(const Queued& queued) {
    if (!handler_)
      return;
    const std::optional<int32_t> storedSlip = StoredBefore(queued);
    const complus::RequestKey key(queued.key);
    if (!storedSlip)
      handler_(queued.item);
    else if (storedHandler_)
      storedHandler_(queued.item, *storedSlip);
  }

  void Run() {
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !items_.empty(); });
        if (items_.empty())
          return;
      }
      // Only the worker removes items while it runs, so the first one stays put unlocked.
      Handle(*PeekQueued());
      RemoveRegistItem();
    }
  }

  const Queued* PeekQueued() {
    std::lock_guard lock(mutex_);
    return items_.empty() ? nullptr : &items_.front();
  }

  Handler handler_;              // set before the worker starts, read only by it
  StoredHandler storedHandler_;  // as handler_
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable emptied_;
  std::deque<Queued> items_;  // guarded by mutex_
  bool stopping_ = false;     // guarded by mutex_
  // Set on the screen's thread before the worker starts; the worker reads codec_ alone.
  Journal codec_;
  bool journalAsked_ = false;
  std::string journalFault_;  // why there is no journal
  Tell tell_;
  std::unique_ptr<SlipJournal> journal_;
  std::thread worker_;
};

}  // namespace slipkit
