// The desktop's session manager asking the program to end (log-out, shutdown: X session
// management's save request, QGuiApplication::commitDataRequest) delivered to a handler on the
// user-interface thread. The handler may ask nobody anything: the session is ending and the
// clerk may be gone. The session manager is also told the program is not to be restarted with
// the next session (it opens screens only when a clerk asks).
#pragma once

#include <functional>
#include <memory>

namespace ui {

class SessionEnd {
 public:
  // Calls `onEnd` for each request of the session manager, while the object lives. Needs the
  // application (ui::Application) to exist.
  explicit SessionEnd(std::function<void()> onEnd);
  ~SessionEnd();
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // What a request of the session manager runs (its entry, for a program with no session
  // manager to test it by).
  void Request();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
