/*
 * Reads DWORD settings through win::Registry and turns its RegistryError into a com::ComError.
 * ProgramSwitch builds the key path and then goes through RegistryDword, so both readers fail
 * alike.
 */
#include "platform/tools/RegistrySettings.h"

#include <string>

#include "platform/com/HResult.h"

namespace nuvtools {
namespace {

template <class Read>
auto ReportingRegistryErrors(Read read) {
  try {
    return read();
  } catch (const win::RegistryError& e) {
    throw com::ComError(com::REGDB_E_READREGDB, e.what());
  }
}

}  // namespace

uint32_t RegistryDword(win::RegistryRoot root, std::string_view key, std::string_view name,
                       uint32_t defaultValue) {
  return ReportingRegistryErrors(
      [&] { return win::Registry::GetDwordOr(root, key, name, defaultValue); });
}

int32_t ProgramSwitch(std::string_view code, std::string_view name, int32_t defaultValue,
                      win::RegistryRoot root, std::string_view key) {
  std::string path(key);
  if (!code.empty()) {
    path += '\\';
    path += code;
  }
  // The default travels as unsigned and returns by the reverse cast: -1 goes in as 0xFFFFFFFF and
  // comes out as -1.
  const uint32_t value = RegistryDword(root, path, name, static_cast<uint32_t>(defaultValue));
  return static_cast<int32_t>(value);
}

}  // namespace nuvtools
