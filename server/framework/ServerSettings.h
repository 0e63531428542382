// The servers' registry settings: DWORD values under HKEY_LOCAL_MACHINE
// "SOFTWARE\Nuv\NUVO\SERVER", read anew at every use so a change takes effect without a restart.
#pragma once

#include <cstdint>
#include <string_view>

namespace framework {

inline constexpr std::string_view kServerKey = "SOFTWARE\\Nuv\\NUVO\\SERVER";

// The value, or `defaultValue` when it is absent (the tools library's registry DWORD with a
// default). Throws com::ComError(REGDB_E_READREGDB) when the store cannot be read.
uint32_t ReadServerDword(std::string_view name, uint32_t defaultValue);

}  // namespace framework
