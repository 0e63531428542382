// Registry dumps of the report: a key's values, one line each, then its subkeys, each a line with
// a backslash and its own dump one level deeper:
//   "\t  (標準) = \"abc\"\r\n"
//   "\t  HOME = \"/home/nuvo/\"\r\n"
//   "\t   CLIENT\\\r\n"
//   "\t     Switch = 1\r\n"
// Value lines are indented by a tab, three blanks per level and two more; a value whose name
// speaks of a secret, and the password of any URI in a text, are written as "********".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/sysinfo/ProbeSource.h"

namespace sysdoc {

// Registry value types, as the dump tells them apart.
enum RegistryType : uint32_t {
  kRegString = 1,
  kRegExpandString = 2,
  kRegBinary = 3,
  kRegDword = 4,
  kRegMultiString = 7,
};

// Appends the line of one value. `data` is the value as the registry keeps it: a text with its
// terminating zero (a multi-string with its empty last one), a number as four little-endian bytes.
void FormatRegValue(std::string& out, std::string_view name, uint32_t type, std::string_view data,
                    size_t depth);

// The dump of the store's key `key` under `hive` (nullopt when it does not exist), at most 32,767
// characters. On the top level, subkeys that begin with `skipPrefix` (when not empty) are left
// out. Names are cut to 99 characters and data to 300 bytes.
std::optional<std::string> DumpRegistryTree(RegistryHive hive, std::string_view key,
                                            std::string_view skipPrefix = {});

}  // namespace sysdoc
