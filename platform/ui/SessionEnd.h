// The desktop's session manager asking the program to commit its data (X session management's
// save request, QGuiApplication::commitDataRequest). It asks so when the desktop saves its state
// (a checkpoint) and before a log-out or shutdown that another program may still cancel: neither
// may close a screen or drop what a clerk typed. Only a log-out that goes on ends the program
// (the session manager's end, or its signal), and the program's own end then closes the screens.
// The session manager is also told the program is not to be restarted with the next session (it
// opens screens only when a clerk asks).
#pragma once

#include <functional>
#include <memory>

namespace ui {

class SessionEnd {
 public:
  // Calls `onCommit` (when given) for each commit request of the session manager, on the
  // user-interface thread, while the object lives; it may ask nobody anything. Needs the
  // application (ui::Application) to exist.
  explicit SessionEnd(std::function<void()> onCommit = {});
  ~SessionEnd();
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // What a commit request of the session manager runs (its entry, for a program with no session
  // manager to test it by).
  void Request();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
