// The application: Qt's application object for the process, with what the window layer adds to
// it: the Japanese UI font as every window's default, the queue of posted window messages, and
// the pre-translation of key input (PreTranslateMessage) before any window sees it, and Qt's own
// Japanese translation of its standard buttons and dialogs.
// One per process, made and destroyed on the thread that becomes the user-interface thread.
//
// Threads. Windows, controls, dialogs and screen device contexts live on the user-interface
// thread and are used there only. A worker thread may: post or send a window message
// (MessageQueue.h) and run a task on the user-interface thread (PostTask); ask a message box
// (Interaction.h), which is shown on the user-interface thread while the worker waits; make
// drawing objects (Gdi.h), a memory context and a printing context and print with them
// (Dc.h, Printing.h); read the user profile (UserProfile.h). Nothing else.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ui {

class Application {
 public:
  // `argc` and `argv` must outlive the application (Qt keeps them).
  Application(int& argc, char** argv, std::string_view name);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs the event loop until the last window closes or Quit; answers the exit code.
  int Run();
  static void Quit(int exitCode = 0);
  // Quit was called: a long run that keeps the events going (a pass over a file) ends early, so
  // the program ends without waiting for it.
  static bool Quitting();
  // Runs the events already waiting, without waiting for more (tests and scripts).
  static void ProcessEvents();

  static Application* Instance();
  // The family of the default UI font ("" when no Japanese font is installed).
  const std::string& uiFontFamily() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
