// A read-only report of what the person at the screen sees, for the black-box key tests: the
// active window, an open dialog or message box (its text, or a dialog's labels), the focused
// control (its id, class, caption, text, selection, grid cell and the header over it, whether it
// shows whole), the status bar and the host's screens.
// Nothing in it changes a window.
//
// It answers on a Unix socket. A query is one line holding the number of key presses the asker
// has sent; the answer waits until the user-interface thread has taken that many key presses from
// the X server and what they set going has settled (the events they posted are delivered), then
// comes as "name=value" lines (newlines in a value written as "\n") and the socket closes. So a
// test needs no fixed sleeps: it counts its presses and asks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// What the host adds: the program id of the active screen and of every open one.
struct ScreenListing {
  std::string active;
  std::vector<std::string> open;
};

class FocusReport {
 public:
  using ScreenSource = std::function<ScreenListing()>;

  // A report on the socket named by NUVO_CLIENT_REPORT; null when the variable is not set.
  // Throws std::runtime_error when the socket cannot be made. Needs the Application.
  static std::unique_ptr<FocusReport> FromEnvironment(ScreenSource screens);

  ~FocusReport();
  FocusReport(const FocusReport&) = delete;
  FocusReport& operator=(const FocusReport&) = delete;

 private:
  struct Impl;
  explicit FocusReport(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
