/*
 * Decides whether the order screen may close, at once when no print runs and in two rounds when
 * one does. In the second case the print is broken off, a thread waits for its release and posts
 * to the host, and closeAnswered_ carries the clerk's yes over to the next request.
 */
#include "client/order/CloseRequest.h"

#include <utility>

#include "client/order/OrderPrint.h"
#include "client/order/ScreenMode.h"
#include "client/slipkit/RegistrationWait.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageQueue.h"

namespace j5240 {

CloseRequest::CloseRequest(Context context) : c_(std::move(context)) {}

CloseRequest::~CloseRequest() {
  // A print never let go must not keep the screen's destruction waiting.
  if (waiter_.joinable()) {
    // The stop must come before the join, since the thread may still be waiting for a print that
    // is not released.
    waiter_.request_stop();
    waiter_.join();
  }
}

ui::LRESULT CloseRequest::OnCloseRequest() {
  if (!c_.print.Running()) {
    // Reading the flag also clears it, so one yes spares the clerk one question only.
    if (!std::exchange(closeAnswered_, false) && c_.mayLeave && !c_.mayLeave())
      return 1;
    if (!slipkit::WaitForQueuedSlips(c_.form, c_.messages, c_.pendingSlips))
      return 1;
    c_.stopRegistrationWorker();
    return 0;
  }
  if (waiter_.joinable())
    return 1;  // already asked and waiting for the print to end
  if (c_.messages.ShowMessage(kMsgPrintOpen, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
    return 1;
  try {
    c_.print.AbortRunning();
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
  }
  c_.stopRegistrationWorker();
  ui::CFrameWnd* host = c_.form.GetTopLevelFrame();
  if (host == nullptr)
    return 1;
  closeAnswered_ = true;
  // Read on this thread: the waiting thread touches no window, it only posts.
  const ui::HWND target = host->GetSafeHwnd();
  // Only the pointer travels in the message, so the program id must outlive its handling.
  const auto screenId = reinterpret_cast<ui::WPARAM>(c_.mode.programId.c_str());
  const ui::LPARAM tag = static_cast<ui::LPARAM>(c_.hostTag ? c_.hostTag() : 0);
  waiter_ = std::jthread([this, target, screenId, tag](std::stop_token stop) {
    if (c_.print.WaitUntilReleased(stop))
      ui::PostMessage(target, ui::kMsgMayClose, screenId, tag);
  });
  return 1;
}

void CloseRequest::JoinWaiter() {
  if (waiter_.joinable())
    waiter_.join();
}

}  // namespace j5240
