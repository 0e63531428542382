#include "tools/sysinfo/FileVersionText.h"

#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/SysdocTexts.h"

namespace sysdoc {
namespace {

// The version text is cut so that it and the language tag take at most this many characters.
constexpr size_t kVersionTextWidth = 45;

}  // namespace

std::string LanguageTag(int32_t language) {
  switch (language) {
    case 0x409:
      return "/E";
    case 0x411:
      return "/J";
    case 0x43E:
      return "/M";
    default:
      return Printf("/L:%x", static_cast<unsigned>(language));
  }
}

std::string FileVersionLine(const FileVersionEntry& entry, const TextTable& texts) {
  if (!entry.found)
    return entry.name + "\t" + texts.Get(63);
  const FileTime& t = entry.time;
  std::string line =
      entry.name + "\t" +
      Printf("%02d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second) +
      "\t";
  if (!entry.version)
    return line + "(N/A)";
  const FileVersionInfo& v = *entry.version;
  const std::string parts = Printf("%u,%u,%u,%u", unsigned{v.parts[0]}, unsigned{v.parts[1]},
                                   unsigned{v.parts[2]}, unsigned{v.parts[3]});
  const std::string tag = v.language ? LanguageTag(*v.language) : std::string();
  line += parts + "\t";
  if (parts.size() < 8)
    line += "\t";
  line += std::string(FitCp932(v.text, kVersionTextWidth - tag.size())) + tag;
  return line;
}

std::array<uint16_t, 4> VersionParts(const std::string& text) {
  std::array<uint16_t, 4> parts{};
  size_t at = 0;
  // A Debian epoch ("1:2.3") is not part of the version's numbers.
  if (const size_t colon = text.find(':'); colon != std::string::npos)
    at = colon + 1;
  for (size_t n = 0; n < parts.size() && at < text.size(); ++n) {
    uint32_t value = 0;
    const size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      value = value * 10 + static_cast<uint32_t>(text[at] - '0');
      if (value > 0xFFFF)
        value = 0xFFFF;
      ++at;
    }
    if (at == start)
      break;
    parts[n] = static_cast<uint16_t>(value);
    if (at >= text.size() || text[at] != '.')
      break;
    ++at;
  }
  return parts;
}

}  // namespace sysdoc
