// The resources of the order-received and purchase-order screen: menu 19000 of both templates and
// the command table the host learns.
#pragma once

#include <span>

#include "platform/ui/PluginCommands.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Types.h"

namespace j5240 {

inline constexpr ui::UINT kMenuId = 19000;
inline constexpr ui::UINT kFormId = 19001;

// The commands registered with the host, in the order they are registered.
std::span<const ui::PluginCommand> Commands();
const ui::ResourceModule& Resources();

}  // namespace j5240
