/*
 * Asks the host window for its entries with the same message twice, first without a buffer for the
 * count, then with a buffer of that size to fill, and looks for one matching entry.
 */
#include "client/slipkit/HostEntries.h"

#include <cstdint>
#include <vector>

#include "platform/ui/HostContract.h"
#include "platform/ui/Wnd.h"

namespace slipkit {

bool HostAsksForClosedDate(ui::CWnd* host) {
  if (host == nullptr)
    return false;
  const auto count = static_cast<int32_t>(host->SendMessage(ui::kMsgEntryList, 0, 0));
  // A count no host could have is no list.
  if (count <= 0 || count > 4096)
    return false;
  std::vector<ui::HostEntry> entries(static_cast<size_t>(count));
  host->SendMessage(ui::kMsgEntryList, reinterpret_cast<ui::WPARAM>(entries.data()), 0);
  bool asks = false;
  for (const ui::HostEntry& entry : entries) {
    if (entry.words[0] == 4 && entry.words[33] == -1)
      asks = true;
  }
  return asks;
}

}  // namespace slipkit
