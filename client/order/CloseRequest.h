// The host's close request (0x4E0) of the order screen. Without a print under way the screen
// may close once the clerk lets typed input go and no slip waits to be registered (or the clerk
// waited for it); while a print or preview holds its image the
// clerk is asked (5177), the running output is broken off, and a waiting thread tells the host
// (0x4C9) that the screen may close once the image is let go. The host closes the screen only
// then, so the view outlives the thread; a screen destroyed otherwise stops it first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "client/slipkit/FormTypes.h"
#include "platform/ui/Types.h"

namespace slipkit {
class ScreenMessages;
}

namespace j5240 {

struct ScreenMode;
class OrderPrint;

class CloseRequest {
 public:
  static constexpr int32_t kMsgPrintOpen = 5177;

  struct Context {
    ui::CWnd& form;
    const slipkit::ScreenMessages& messages;
    const ScreenMode& mode;
    // Lets the registration worker register every queued slip and end.
    std::function<void()> stopRegistrationWorker;
    OrderPrint& print;
    std::function<bool()> mayLeave;  // the question over typed, unregistered input
    // How many slips wait in the registration queue.
    std::function<size_t()> pendingSlips;
    std::function<int32_t()> hostTag;
  };

  explicit CloseRequest(Context context);
  ~CloseRequest();
  CloseRequest(const CloseRequest&) = delete;
  CloseRequest& operator=(const CloseRequest&) = delete;

  // 0: the screen may close now; 1: not (yet).
  ui::LRESULT OnCloseRequest();
  // Whether a thread waits to tell the host.
  bool Waiting() const { return waiter_.joinable(); }
  // Lets the waiting thread end (it has told the host, or a stop ended it).
  void JoinWaiter();

 private:
  Context c_;
  std::jthread waiter_;
  // The clerk said to close while the print ran: the close after it asks nothing more.
  bool closeAnswered_ = false;
};

}  // namespace j5240
