// The version text file of a product, as the version dialog reads it: CP932 text of sections
// ("[NAME]" lines, the brackets part of the name) and lines under them. A line reads as a key and
// a value (the text before and after its first "="; nothing trimmed, keys compared exactly, a
// later key replacing an earlier one) or, in [COPYRIGHT] and [LIST], as a text line (an "=" that
// is both the first "=" and the last character is dropped). Empty lines, and lines before the
// first section, are ignored; a second section of one name replaces the first.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nuvver {

class VersionFile {
 public:
  // nullopt when the file cannot be read.
  static std::optional<VersionFile> Load(const std::string& path);
  // From the file's bytes (CP932).
  static VersionFile Parse(const std::string& bytes);

  bool HasSection(const std::string& name) const { return sections_.contains(name); }
  // The keys and values of `name` ("[FONT]"); empty without the section.
  std::map<std::string, std::string> Values(const std::string& name) const;
  // The text lines of `name`.
  std::vector<std::string> TextLines(const std::string& name) const;

 private:
  std::map<std::string, std::vector<std::string>> sections_;
};

}  // namespace nuvver
