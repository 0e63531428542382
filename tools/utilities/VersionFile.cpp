/*
 * Splits the bytes of a version file into named sections of UTF-8 lines and offers each section as
 * keys with values or as plain text lines. Load reads the whole file and hands it to Parse; the
 * two readers interpret the stored lines only when asked, and return an empty result for an
 * unknown section.
 */
#include "tools/utilities/VersionFile.h"

#include <fstream>
#include <sstream>

#include "platform/com/Text.h"

namespace nuvver {
namespace {

// CP932 to UTF-8; a line that is not CP932 text keeps its ASCII and shows "?" for the rest.
std::string FromCp932(const std::string& line) {
  try {
    return com::text::FromCp932(line);
  } catch (const com::text::TextError&) {
    std::string out;
    for (const char c : line)
      out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
    return out;
  }
}

}  // namespace

std::optional<VersionFile> VersionFile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return Parse(bytes.str());
}

VersionFile VersionFile::Parse(const std::string& bytes) {
  VersionFile file;
  std::vector<std::string>* current = nullptr;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    // The file is opened in binary mode, so the carriage return of a CRLF ending is still there
    // and would otherwise become part of names and values.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.empty())
      continue;
    if (line[0] == '[') {
      // The pointer stays valid while further sections are added, since std::map does not move its
      // elements.
      current = &file.sections_[FromCp932(line)];
      current->clear();
      continue;
    }
    if (current != nullptr)
      current->push_back(FromCp932(line));
  }
  return file;
}

std::map<std::string, std::string> VersionFile::Values(const std::string& name) const {
  std::map<std::string, std::string> values;
  const auto section = sections_.find(name);
  if (section == sections_.end())
    return values;
  for (const std::string& line : section->second) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) {
      // A line without "=" goes under the empty key, so a section holding only such lines still
      // gives a map that is not empty.
      values[""] = line;
    } else {
      values[line.substr(0, equals)] = line.substr(equals + 1);
    }
  }
  return values;
}

std::vector<std::string> VersionFile::TextLines(const std::string& name) const {
  std::vector<std::string> lines;
  const auto section = sections_.find(name);
  if (section == sections_.end())
    return lines;
  for (std::string line : section->second) {
    // "Name=" becomes "Name", but "a=b=" stays whole because its first "=" is not the last
    // character. The test relies on Parse skipping empty lines: for an empty string, size() - 1
    // wraps round to npos, the value find returns when nothing matches.
    if (line.find('=') == line.size() - 1)
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace nuvver
