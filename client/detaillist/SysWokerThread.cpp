/*
 * Runs a loader's Execute once on its own thread and reports the end through ended_, which the
 * mutex guards. The owner calls Start, then WaitFor or HasEnded, and reads the loader's result
 * only after that.
 */
#include "client/detaillist/SysWokerThread.h"

#include <system_error>

namespace j6390 {

CSysWokerThread::~CSysWokerThread() {
  JoinThread();
}

bool CSysWokerThread::Start() {
  // A second call starts no new thread and still reports success.
  if (started())
    return true;
  try {
    thread_ = std::thread([this] { ThreadProc(); });
    started_ = true;
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

void CSysWokerThread::ThreadProc() {
  Execute();
  {
    std::lock_guard lock(mutex_);
    ended_ = true;
  }
  endedSignal_.notify_all();
}

bool CSysWokerThread::WaitFor(std::chrono::milliseconds limit) {
  {
    std::unique_lock lock(mutex_);
    // For a loader that was never started this waits out the full limit and returns false.
    if (!endedSignal_.wait_for(lock, limit, [this] { return ended_; }))
      return false;
  }
  JoinThread();
  return true;
}

bool CSysWokerThread::HasEnded() {
  std::lock_guard lock(mutex_);
  return ended_;
}

void CSysWokerThread::JoinThread() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
    thread_.join();
}

}  // namespace j6390
