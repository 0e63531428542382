// The host's entry list (message kMsgEntryList), asked by a screen when it starts: whether one
// of the host's entries asks the screen to read its closed-period date (an entry whose word 0 is
// 4 and word 33 is -1). What such an entry stands for is the host's business.
#pragma once

namespace ui {
class CWnd;
}

namespace slipkit {

// False without a host, or when the host lists no such entry.
bool HostAsksForClosedDate(ui::CWnd* host);

}  // namespace slipkit
