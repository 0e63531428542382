/*
 * Carries window messages and tasks from any thread to the user-interface thread by wrapping them
 * in Qt events for one registered pump object. Posting hands the event to Qt's queue; the pump's
 * event handler later looks up the window and runs its WindowProc, or runs the task. A sender on
 * another thread also shares a Reply with its event and sleeps until that is set. The pump pointer
 * is shared by all threads under its own mutex, and without a pump nothing is queued.
 */
#include "platform/ui/MessageQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/ui/MessagePump.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/Wnd.h"

namespace ui {
namespace {

// The answer a SendMessage from another thread waits for.
struct Reply {
  std::mutex mutex;  // guards done and result
  std::condition_variable ready;
  bool done = false;
  LRESULT result = 0;

  // The first answer wins. After the pump has set the window's result, say 5, the event's
  // destructor calls Set(0); done is then true, so the sender still reads 5.
  void Set(LRESULT value) {
    {
      std::lock_guard lock(mutex);
      if (done)
        return;
      done = true;
      result = value;
    }
    ready.notify_all();
  }
};

const QEvent::Type kMessageEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kTaskEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class MessageEvent : public QEvent {
 public:
  MessageEvent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::shared_ptr<Reply> reply)
      : QEvent(kMessageEvent),
        hwnd(hwnd),
        message(message),
        wParam(wParam),
        lParam(lParam),
        reply(std::move(reply)) {}
  // A message dropped unrun (the application went away) still releases its sender.
  ~MessageEvent() override {
    if (reply)
      reply->Set(0);
  }

  const HWND hwnd;
  const UINT message;
  const WPARAM wParam;
  const LPARAM lParam;
  std::shared_ptr<Reply> reply;
};

class TaskEvent : public QEvent {
 public:
  explicit TaskEvent(std::function<void()> task) : QEvent(kTaskEvent), task(std::move(task)) {}
  std::function<void()> task;
};

std::mutex pumpMutex;  // guards thePump
detail::MessagePump* thePump = nullptr;

// Takes ownership of the event, and deletes it when there is no pump. The lock is held through
// postEvent so that the pump cannot be destroyed between the null test and the posting.
bool Post(QEvent* event) {
  std::lock_guard lock(pumpMutex);
  if (thePump == nullptr) {
    delete event;
    return false;
  }
  QCoreApplication::postEvent(thePump, event);
  return true;
}

}  // namespace

namespace detail {

MessagePump::MessagePump() {
  std::lock_guard lock(pumpMutex);
  thePump = this;
}

// Clears the pointer first, so no later Post can reach this object. The QObject destructor then
// discards the events still queued, and their destructors release waiting senders with 0.
MessagePump::~MessagePump() {
  std::lock_guard lock(pumpMutex);
  thePump = nullptr;
}

bool MessagePump::event(QEvent* event) {
  if (event->type() == kMessageEvent) {
    auto* m = static_cast<MessageEvent*>(event);
    // Looked up again here, because the window may have gone since the message was queued.
    CWnd* window = LookupWindow(m->hwnd);
    const LRESULT result = window ? window->WindowProc(m->message, m->wParam, m->lParam) : 0;
    if (m->reply)
      m->reply->Set(result);
    return true;
  }
  if (event->type() == kTaskEvent) {
    const auto task = std::move(static_cast<TaskEvent*>(event)->task);
    if (task)
      task();
    return true;
  }
  return QObject::event(event);
}

}  // namespace detail

bool IsUiThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (detail::LookupWindow(hwnd) == nullptr)
    return false;
  return Post(new MessageEvent(hwnd, message, wParam, lParam, nullptr));
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // On this thread the call must be direct: waiting for a queued event would block the very thread
  // that has to run it.
  if (IsUiThread()) {
    CWnd* window = detail::LookupWindow(hwnd);
    return window ? window->WindowProc(message, wParam, lParam) : 0;
  }
  if (detail::LookupWindow(hwnd) == nullptr)
    return 0;
  // Shared by the event and the sender, since either may let go of it first: the sender can wake
  // and return while Set is still notifying.
  auto reply = std::make_shared<Reply>();
  if (!Post(new MessageEvent(hwnd, message, wParam, lParam, reply)))
    return 0;
  std::unique_lock lock(reply->mutex);
  reply->ready.wait(lock, [&] { return reply->done; });
  return reply->result;
}

bool PostTask(std::function<void()> task) {
  return Post(new TaskEvent(std::move(task)));
}

}  // namespace ui
