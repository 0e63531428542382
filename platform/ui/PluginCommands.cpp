/*
 * Passes each command to the host's registrar and keeps just the latest answer, so an empty list
 * also gives 0.
 */
#include "platform/ui/PluginCommands.h"

#include "platform/ui/HostContract.h"

namespace ui {

int32_t RegisterCommands(ICommandRegistrar* registrar,
                         std::span<const PluginCommand> commands) noexcept {
  if (registrar == nullptr)
    return 0;
  int32_t answer = 0;
  try {
    for (const PluginCommand& c : commands)
      answer = registrar->RegisterCommand(c.name, c.id);
  } catch (...) {
    return 0;
  }
  return answer;
}

}  // namespace ui
