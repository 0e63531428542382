// The installed programs of the report: records of a name and a version text ("v" and the
// version, or ""), sorted by name and version and merged by name, one line each:
// "name (v1.0, v2.0)".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sysdoc {

struct ProgramRecord {
  std::string name;
  std::string version;  // "v" followed by the version, or ""
};

// Drops records without a name, sorts by name and then version (byte order), and keeps one
// record per name: a later record of the same name adds ", " and its version to the kept one's
// versions when it differs from them as they stand.
std::vector<ProgramRecord> MergePrograms(std::vector<ProgramRecord> records);

// The merged records as lines, each "name" or "name (versions)" followed by `separator`, while
// the text with the next line, its separator and a terminator fits `capacity` CP932 bytes; the
// first record that does not fit ends the list.
std::string ProgramListText(const std::vector<ProgramRecord>& merged, std::string_view separator,
                            size_t capacity);

}  // namespace sysdoc
