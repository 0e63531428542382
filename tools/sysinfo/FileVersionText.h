// The file version lines of the report: one line per file, its name, its last-write time and its
// version:
//   name \t yyyy/mm/dd hh:mm:ss \t major,minor,build,revision \t [\t] version text [language]
// ("(N/A)" in place of the version when the file has none). A file that is missing is listed
// with text 63, unless it may be skipped (then it is not in the list at all).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/sysinfo/LocalDateTime.h"

namespace sysdoc {

class TextTable;

using FileTime = LocalDateTime;

struct FileVersionInfo {
  std::array<uint16_t, 4> parts{};  // major, minor, build, revision
  std::string text;                 // the version text
  std::optional<int32_t> language;  // set when the line names the text's language
};

struct FileVersionEntry {
  std::string name;
  bool found = true;
  FileTime time;
  std::optional<FileVersionInfo> version;
};

struct FileVersionList {
  std::vector<FileVersionEntry> files;
  // The 64-bit system files listed apart on 64-bit Windows; nullopt elsewhere.
  std::optional<std::vector<FileVersionEntry>> x64Files;
};

// The language tag: "/E" (0x409), "/J" (0x411), "/M" (0x43E), else "/L:<hex>".
std::string LanguageTag(int32_t language);

// The entry's line, without "\t" before it and "\r\n" after it.
std::string FileVersionLine(const FileVersionEntry& entry, const TextTable& texts);

// The leading numbers of a version text ("3.40.1-2" gives 3, 40, 1, 0); missing parts are 0.
std::array<uint16_t, 4> VersionParts(const std::string& text);

}  // namespace sysdoc
