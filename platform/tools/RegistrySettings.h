// The tools library's registry readers: a DWORD with a default, and the per-program switches the
// screens and servers consult under the client key.
//
// A registry store that cannot be read (a corrupt file) is reported as
// com::ComError(REGDB_E_READREGDB), so a business method's frame reports it like any other
// failing step.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win/Registry.h"

namespace nuvtools {

// The client key under which per-program switches live.
inline constexpr std::string_view kClientKey = "SOFTWARE\\Nuv\\NUVO\\CLIENT";

// The DWORD `name` of `key`, or `defaultValue` when the key or the value is absent or is no DWORD.
uint32_t RegistryDword(win::RegistryRoot root, std::string_view key, std::string_view name,
                       uint32_t defaultValue);

// A per-program switch: the DWORD named `name` in the subkey `code` of `key` (for example value
// "J6361" of SOFTWARE\Nuv\NUVO\CLIENT\J6360, or value "100" of ...\CLIENT\<project class code>),
// read as a signed 32-bit value; `defaultValue` when it is absent (the callers pass -1). An empty
// code reads the value from `key` itself.
int32_t ProgramSwitch(std::string_view code, std::string_view name, int32_t defaultValue,
                      win::RegistryRoot root = win::RegistryRoot::LocalMachine,
                      std::string_view key = kClientKey);

}  // namespace nuvtools
