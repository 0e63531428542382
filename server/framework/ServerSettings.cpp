/*
 * Reads one DWORD under the servers' key and keeps no copy of it between calls.
 */
#include "server/framework/ServerSettings.h"

#include "platform/tools/RegistrySettings.h"

namespace framework {

uint32_t ReadServerDword(std::string_view name, uint32_t defaultValue) {
  return nuvtools::RegistryDword(win::RegistryRoot::LocalMachine, kServerKey, name, defaultValue);
}

}  // namespace framework
