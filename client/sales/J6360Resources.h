// The resources of the sales slip screen: its menu, its grid layouts and its command table.
#pragma once

#include <span>

#include "platform/ui/PluginCommands.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Types.h"

namespace j6360 {

inline constexpr ui::UINT kMenuId = 19000;
inline constexpr ui::UINT kFormId = 101;

// The approval command stands in the menu but is not offered to the host.
inline constexpr ui::UINT kCmdApprove = 32802;

using CommandEntry = ui::PluginCommand;

// The commands registered with the host, in the order they are registered.
std::span<const CommandEntry> Commands();
// The screen's resources: menu 19000 and the grid layouts.
const ui::ResourceModule& Resources();

}  // namespace j6360
