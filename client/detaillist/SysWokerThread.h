// CSysWokerThread: a loader of the company data cache on a worker thread of its own. Its
// Execute reads one kind of company data into the loader's own result; the cache takes that
// result only once it has seen the thread end, so nothing the cache holds is ever half
// written. The object must outlive its thread: the destructor waits for the end.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace j6390 {

class CSysWokerThread {
 public:
  CSysWokerThread() = default;
  virtual ~CSysWokerThread();
  CSysWokerThread(const CSysWokerThread&) = delete;
  CSysWokerThread& operator=(const CSysWokerThread&) = delete;

  // Starts the thread; false when it cannot be started.
  bool Start();
  bool started() const { return started_; }
  // Waits at most `limit` for the end; true when it has ended (and the thread is joined).
  bool WaitFor(std::chrono::milliseconds limit);
  bool HasEnded();

 protected:
  // The loader's work; runs once on the thread. Exceptions are the loader's to catch.
  virtual void Execute() = 0;
  // Derived destructors call it first, so that Execute never runs on a half-destroyed object.
  void JoinThread();

 private:
  void ThreadProc();

  std::mutex mutex_;
  std::condition_variable endedSignal_;
  bool ended_ = false;
  bool started_ = false;  // set and read by the thread that owns the loader
  std::thread thread_;
};

}  // namespace j6390
