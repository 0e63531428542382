// The resources of the shipment slip screen: menu 6 of its template and the command table the
// host learns.
#pragma once

#include <span>

#include "platform/ui/PluginCommands.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Types.h"

namespace j9460 {

inline constexpr ui::UINT kMenuId = 6;
inline constexpr ui::UINT kFormId = 9460;

// The commands registered with the host, in the order they are registered.
std::span<const ui::PluginCommand> Commands();
const ui::ResourceModule& Resources();

}  // namespace j9460
