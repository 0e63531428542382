// A screen plug-in's commands as its AttachMenu export hands them to the host (HostContract.h).
#pragma once

#include <cstdint>
#include <span>

#include "platform/ui/Types.h"

namespace ui {

class ICommandRegistrar;

struct PluginCommand {
  const char16_t* name;
  UINT id;
};

// Registers each command in order; answers the last registration's answer, and 0 without a
// registrar or when registering threw (nothing thrown leaves an export).
int32_t RegisterCommands(ICommandRegistrar* registrar,
                         std::span<const PluginCommand> commands) noexcept;

}  // namespace ui
