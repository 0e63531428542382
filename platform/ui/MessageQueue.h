// Window messages across threads. Every window lives on the user-interface thread (the thread
// of the Application); PostMessage queues a message for it from any thread, SendMessage runs it
// there and answers its result.
#pragma once

#include <functional>

#include "platform/ui/Types.h"

namespace ui {

// Queues the message for the window's thread; false when no window has that handle (or there is
// no application). The message is dropped if the window is gone by the time it would run.
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Runs the window's WindowProc and answers its result; 0 for a handle of no window. From another
// thread the caller waits until the user-interface thread has run it, so the user-interface
// thread must not be waiting for the caller then (as on Windows).
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Whether the calling thread is the user-interface thread.
bool IsUiThread();

// Runs `task` on the user-interface thread after the events under way (the layer defers the
// deletion of windows and documents with it). False without an application.
bool PostTask(std::function<void()> task);

}  // namespace ui
