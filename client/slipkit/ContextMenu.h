// The context menu a slip screen asks its host for (message 1229): register and reset, insert
// and delete a line, copy and paste, the slip search and the sticky note, by their registered
// command names, the groups parted by separators.
#pragma once

#include "platform/ui/HostContract.h"

namespace slipkit {

ui::HostMenuRecord SlipContextMenu();

}  // namespace slipkit
