// Signals of the process (SIGTERM at log-out or shutdown, SIGHUP, SIGINT) delivered as events of
// the user-interface thread: the handler only writes the signal's number into a pipe, whose
// reading end the event loop watches, so no window code runs inside the handler. One watch per
// process; the signals it took get their default action back when it goes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class SignalWatch {
 public:
  // Calls `onSignal` with the signal's number on the user-interface thread for each of
  // `numbers` received. Throws std::system_error when the pipe or a handler cannot be set.
  SignalWatch(std::vector<int> numbers, std::function<void(int)> onSignal);
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
