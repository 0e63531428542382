// A slip screen asked to close while slips it took for registration still wait in its queue
// (another program holds the database, say): the clerk is told that a slip is still being
// registered and asked whether to wait for it. Waiting, a box says the slip is being registered
// and goes by itself once the queue is empty; the windows paint and take keys meanwhile. The
// clerk who does not wait, or leaves the box (キャンセル, Escape), keeps the screen open, and its
// slips are registered in the background as before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace ui {
class CWnd;
}

namespace slipkit {

class ScreenMessages;

inline constexpr int32_t kMsgStillRegistering = 9931;  // the question: wait, then close?
inline constexpr int32_t kMsgRegisteringNow = 9932;    // the box while the clerk waits
inline constexpr char kRegisteringTitle[] = "伝票の登録中";

// True when the screen may close: no slip waits (nothing is asked), or the clerk waited until
// every one was registered. `pending` answers how many slips wait; it is asked on this thread
// while the box shows. User-interface thread.
bool WaitForQueuedSlips(ui::CWnd& owner, const ScreenMessages& messages,
                        const std::function<size_t()>& pending);

}  // namespace slipkit
