#include "platform/win/Profile.h"

#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <system_error>

#include "platform/com/Text.h"
#include "platform/win/FileReplace.h"
#include "platform/win/Folders.h"
#include "platform/win/RegistryFile.h"

namespace win {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos)
    return {};
  size_t e = s.find_last_not_of(kBlanks);
  return s.substr(b, e - b + 1);
}

using detail::EqualsIgnoreCase;

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// One line of the file: the bytes as on disk and their UTF-8 reading.
struct Line {
  std::string bytes;   // CP932, without the line end
  std::string ending;  // "\r\n", "\n", or "" for a last line without one
  // UTF-8; nullopt for a line that is not CP932 text: no read sees it (only its own key is lost)
  // and every write keeps it byte for byte.
  std::optional<std::string> text;
};

std::optional<std::string_view> SectionName(std::string_view text) {
  std::string_view t = Trim(text);
  if (t.empty() || t[0] != '[')
    return std::nullopt;
  size_t close = t.find(']');
  if (close == std::string_view::npos)
    return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

// The name of a section header line; nullopt for any other line and for a header that is not
// CP932 text, whose name matches no section.
std::optional<std::string_view> SectionName(const Line& line) {
  return line.text ? SectionName(*line.text) : std::nullopt;
}

// Whether the line starts a section. A line that is not CP932 text still does when its first
// non-blank byte is '[' (that byte always starts a character) and a ']' follows, so that the keys
// below an unreadable header are not taken for the previous section's.
bool IsSectionHeader(const Line& line) {
  if (line.text)
    return SectionName(*line.text).has_value();
  std::string_view t = Trim(line.bytes);
  return !t.empty() && t[0] == '[' && t.find(']') != std::string_view::npos;
}

bool IsBlank(const Line& line) {
  return Trim(line.bytes).empty();
}

struct Entry {
  std::string_view key;
  std::string_view value;
};

std::optional<Entry> KeyLine(std::string_view text) {
  std::string_view t = Trim(text);
  if (t.empty() || t[0] == ';' || t[0] == '[')
    return std::nullopt;
  size_t eq = t.find('=');
  if (eq == std::string_view::npos)
    return std::nullopt;
  std::string_view key = Trim(t.substr(0, eq));
  if (key.empty())
    return std::nullopt;
  return Entry{key, Trim(t.substr(eq + 1))};
}

std::optional<Entry> KeyLine(const Line& line) {
  return line.text ? KeyLine(*line.text) : std::nullopt;
}

class ProfileFile {
 public:
  // The file's lines; an absent file has none.
  static ProfileFile Load(const std::string& path) {
    std::optional<std::string> bytes;
    try {
      bytes = detail::ReadWholeFile(path);
    } catch (const std::system_error& e) {
      throw ProfileError(std::string("cannot read the profile file: ") + e.what());
    }
    ProfileFile file;
    if (!bytes)
      return file;
    // A CP932 trail byte is never below 0x40, so a byte 0x0A always ends a line.
    size_t start = 0;
    while (start < bytes->size()) {
      size_t end = bytes->find('\n', start);
      Line line;
      if (end == std::string::npos) {
        line.bytes = bytes->substr(start);
        start = bytes->size();
      } else {
        line.bytes = bytes->substr(start, end - start);
        line.ending = "\n";
        start = end + 1;
      }
      // The CR of a CRLF (or of a last line ending in a lone CR) belongs to the line end.
      if (!line.bytes.empty() && line.bytes.back() == '\r') {
        line.bytes.pop_back();
        line.ending = "\r" + line.ending;
      }
      if (file.lines_.empty() && (line.ending == "\n" || line.ending == "\r\n"))
        file.newline_ = line.ending;
      line.text = Decode(line.bytes);
      file.lines_.push_back(std::move(line));
    }
    return file;
  }

  // Index of the header line of the first section named `section`.
  std::optional<size_t> FindSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
      auto name = SectionName(lines_[i]);
      if (name && EqualsIgnoreCase(*name, section))
        return i;
    }
    return std::nullopt;
  }

  // Index one past the last line of the section whose header is at `header`.
  size_t SectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < lines_.size() && !IsSectionHeader(lines_[i]))
      ++i;
    return i;
  }

  std::optional<std::string> Find(std::string_view section, std::string_view key) const {
    auto header = FindSection(section);
    if (!header)
      return std::nullopt;
    for (size_t i = *header + 1, end = SectionEnd(*header); i < end; ++i) {
      auto entry = KeyLine(lines_[i]);
      if (entry && EqualsIgnoreCase(entry->key, key))
        return std::string(entry->value);
    }
    return std::nullopt;
  }

  std::vector<std::string> Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (auto header = FindSection(section)) {
      for (size_t i = *header + 1, end = SectionEnd(*header); i < end; ++i) {
        if (auto entry = KeyLine(lines_[i]))
          keys.emplace_back(entry->key);
      }
    }
    return keys;
  }

  std::vector<std::string> Sections() const {
    std::vector<std::string> names;
    for (const auto& line : lines_) {
      if (auto name = SectionName(line))
        names.emplace_back(*name);
    }
    return names;
  }

  // Sets or (value nullopt) deletes the key; false when the file is unchanged.
  bool Set(std::string_view section, std::string_view key, std::optional<std::string_view> value) {
    auto header = FindSection(section);
    if (!header) {
      if (!value)
        return false;
      EndLastLine();
      lines_.push_back(MakeLine("[" + std::string(section) + "]"));
      lines_.push_back(MakeLine(std::string(key) + "=" + std::string(*value)));
      return true;
    }
    size_t end = SectionEnd(*header);
    bool changed = false;
    for (size_t i = *header + 1; i < end; ++i) {
      auto entry = KeyLine(lines_[i]);
      if (!entry || !EqualsIgnoreCase(entry->key, key))
        continue;
      if (!value) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
        --end;
        changed = true;
        continue;
      }
      // The first line of the key is the one readers see; it keeps its key's spelling.
      std::string text = std::string(entry->key) + "=" + std::string(*value);
      if (text == lines_[i].text)
        return false;
      std::string ending = lines_[i].ending;
      lines_[i] = MakeLine(text);
      lines_[i].ending = ending;
      return true;
    }
    if (!value)
      return changed;
    // After the section's last non-blank line, so a blank line between sections stays there.
    size_t at = end;
    while (at > *header + 1 && IsBlank(lines_[at - 1]))
      --at;
    if (at == lines_.size())
      EndLastLine();
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  MakeLine(std::string(key) + "=" + std::string(*value)));
    return true;
  }

  std::string Bytes() const {
    std::string out;
    for (const auto& line : lines_)
      out += line.bytes + line.ending;
    return out;
  }

 private:
  // Decoded line by line, so that one damaged line costs its own key and not the whole file.
  static std::optional<std::string> Decode(const std::string& bytes) {
    if (IsAscii(bytes))
      return bytes;
    try {
      return com::text::FromCp932(bytes);
    } catch (const com::text::TextError&) {
      return std::nullopt;
    }
  }

  // REQUIRES: `text` converts to CP932 (the caller checked the parts).
  Line MakeLine(std::string text) const {
    Line line;
    line.bytes = IsAscii(text) ? text : com::text::ToCp932(text);
    line.ending = newline_;
    line.text = std::move(text);
    return line;
  }

  void EndLastLine() {
    if (!lines_.empty() && (lines_.back().ending.empty() || lines_.back().ending == "\r"))
      lines_.back().ending = newline_;
  }

  std::vector<Line> lines_;
  // New lines end like the file's first line; a new file gets Windows line ends.
  std::string newline_ = "\r\n";
};

bool HasLineBreak(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

void CheckWritable(std::string_view what, std::string_view text, const std::string& path) {
  if (HasLineBreak(text)) {
    throw ProfileError("cannot write to profile file " + path + ": the " + std::string(what) +
                       " holds a line break");
  }
  try {
    (void)com::text::ToCp932(text);
  } catch (const com::text::TextError& e) {
    throw ProfileError("cannot write to profile file " + path + ": the " + std::string(what) +
                       " has no CP932 form: " + e.what());
  }
}

}  // namespace

std::string ProfilePath(std::string_view file) {
  if (file.empty())
    throw ProfileError("a profile file name is empty");
  if (file[0] == '/')
    return std::string(file);
  return JoinPath(NuvoHome(), std::string(file));
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view file) {
  auto value = ProfileFile::Load(ProfilePath(file)).Find(Trim(section), Trim(key));
  if (!value) {
    size_t end = defaultValue.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view()
                                                     : defaultValue.substr(0, end + 1));
  }
  if (value->size() >= 2 && value->front() == '"' && value->back() == '"') {
    return value->substr(1, value->size() - 2);
  }
  return *value;
}

int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t defaultValue,
                             std::string_view file) {
  auto value = ProfileFile::Load(ProfilePath(file)).Find(Trim(section), Trim(key));
  if (!value || value->empty())
    return defaultValue;
  std::string_view text = *value;
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = Trim(text.substr(1, text.size() - 2));
  }
  bool negative = false;
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    negative = text[i++] == '-';
  int64_t number = 0;
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    number = std::min(number * 10 + (text[i] - '0'), kLimit);
  }
  if (negative)
    return static_cast<int32_t>(-number);
  return static_cast<int32_t>(std::min<int64_t>(number, std::numeric_limits<int32_t>::max()));
}

void WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::optional<std::string_view> value, std::string_view file) {
  const std::string path = ProfilePath(file);
  section = Trim(section);
  key = Trim(key);
  if (section.empty() || section.find(']') != std::string_view::npos) {
    throw ProfileError("cannot write to profile file " + path +
                       ": a section name must be non-empty and hold no ']'");
  }
  if (key.empty() || key.find('=') != std::string_view::npos || key[0] == '[' || key[0] == ';') {
    throw ProfileError("cannot write to profile file " + path +
                       ": a key must be non-empty, hold no '=' and not start with '[' or ';'");
  }
  CheckWritable("section name", section, path);
  CheckWritable("key", key, path);
  if (value)
    CheckWritable("value", *value, path);

  struct stat st {};
  if (!value && ::stat(path.c_str(), &st) != 0)
    return;  // nothing to delete from

  try {
    detail::FileWriteLock lock(path);
    ProfileFile contents = ProfileFile::Load(path);
    if (contents.Set(section, key, value))
      detail::ReplaceFile(path, contents.Bytes());
  } catch (const std::system_error& e) {
    throw ProfileError(std::string("cannot write the profile file: ") + e.what());
  }
}

std::vector<std::string> GetPrivateProfileKeys(std::string_view section, std::string_view file) {
  return ProfileFile::Load(ProfilePath(file)).Keys(Trim(section));
}

std::vector<std::string> GetPrivateProfileSectionNames(std::string_view file) {
  return ProfileFile::Load(ProfilePath(file)).Sections();
}

}  // namespace win
