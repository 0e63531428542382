#include "tools/sysinfo/LinuxFacts.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "tools/sysinfo/ReportText.h"

namespace sysdoc::linux_facts {
namespace {

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    const size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string_view::npos)
      break;
    const size_t end = std::min(line.find_first_of(" \t", start), line.size());
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

std::string_view Trim(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t\r");
  if (start == std::string_view::npos)
    return {};
  const size_t end = text.find_last_not_of(" \t\r");
  return text.substr(start, end - start + 1);
}

std::optional<uint64_t> KbField(std::string_view text, std::string_view key) {
  for (const std::string_view line : Lines(text)) {
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':')
      continue;
    const std::vector<std::string_view> words = Words(line.substr(key.size() + 1));
    if (words.empty())
      return std::nullopt;
    return std::strtoull(std::string(words[0]).c_str(), nullptr, 10);
  }
  return std::nullopt;
}

// "\040" and the other octal escapes of mountinfo.
std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size()) {
      const std::string_view digits = text.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string_view::npos) {
        out += static_cast<char>(std::strtol(std::string(digits).c_str(), nullptr, 8));
        i += 3;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

bool IsHex4(std::string_view text, uint32_t value) {
  return text.size() >= 4 &&
         std::strtoul(std::string(text.substr(0, 4)).c_str(), nullptr, 16) == value &&
         text.substr(0, 4).find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

std::string MethodOf(const std::string& xmodifiers) {
  const size_t at = xmodifiers.find("@im=");
  return at == std::string::npos ? xmodifiers : xmodifiers.substr(at + 4);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  std::string text;
  char buffer[65536];
  while (text.size() < limit && in.read(buffer, sizeof buffer).gcount() > 0)
    text.append(buffer, std::min(static_cast<size_t>(in.gcount()), limit - text.size()));
  if (in.bad())
    return std::nullopt;
  return text;
}

std::optional<std::string> ReadLine(const std::string& path) {
  std::optional<std::string> text = ReadFile(path, 65536);
  if (!text)
    return std::nullopt;
  return std::string(text->substr(0, text->find('\n')));
}

std::optional<std::string> ShellValue(std::string_view text, std::string_view key) {
  for (std::string_view line : Lines(text)) {
    line = Trim(line);
    if (line.starts_with("export "))
      line = Trim(line.substr(7));
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != '=')
      continue;
    std::string_view value = Trim(line.substr(key.size() + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    return std::string(value);
  }
  return std::nullopt;
}

std::optional<MemoryStatus> ParseMemInfo(std::string_view text) {
  const std::optional<uint64_t> total = KbField(text, "MemTotal");
  if (!total || *total == 0)
    return std::nullopt;
  const uint64_t available =
      KbField(text, "MemAvailable").value_or(KbField(text, "MemFree").value_or(0));
  MemoryStatus status;
  status.totalPhysical = *total * 1024;
  status.load = static_cast<int32_t>(100 - 100 * std::min(available, *total) / *total);
  status.totalPaging = (*total + KbField(text, "SwapTotal").value_or(0)) * 1024;
  status.totalVirtual = status.totalPaging;
  return status;
}

std::map<std::string, std::vector<std::string>> ParseDefaultGateways(std::string_view text) {
  constexpr unsigned long kGatewayFlag = 0x2;
  std::map<std::string, std::vector<std::string>> gateways;
  for (const std::string_view line : Lines(text)) {
    const std::vector<std::string_view> w = Words(line);
    if (w.size() < 4 || w[1] != "00000000")
      continue;
    const unsigned long flags = std::strtoul(std::string(w[3]).c_str(), nullptr, 16);
    if ((flags & kGatewayFlag) == 0)
      continue;
    // The address is in the kernel's byte order: the first octet is the lowest byte.
    const unsigned long address = std::strtoul(std::string(w[2]).c_str(), nullptr, 16);
    gateways[std::string(w[0])].push_back(Printf("%lu.%lu.%lu.%lu", address & 0xFF,
                                                 (address >> 8) & 0xFF, (address >> 16) & 0xFF,
                                                 (address >> 24) & 0xFF));
  }
  return gateways;
}

std::vector<Mount> ParseMountInfo(std::string_view text) {
  std::vector<Mount> mounts;
  for (const std::string_view line : Lines(text)) {
    const std::vector<std::string_view> w = Words(line);
    size_t dash = 6;
    while (dash < w.size() && w[dash] != "-")
      ++dash;
    if (w.size() < 5 || dash + 2 >= w.size())
      continue;
    mounts.push_back({Unescape(w[4]), std::string(w[dash + 1]), Unescape(w[dash + 2])});
  }
  return mounts;
}

DriveKind KindOfMount(const Mount& mount, bool removable) {
  const std::string& fs = mount.fileSystem;
  for (const char* remote : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "sshfs", "fuse.sshfs"}) {
    if (fs == remote)
      return DriveKind::kRemote;
  }
  if (fs == "tmpfs" || fs == "ramfs")
    return DriveKind::kRamDisk;
  if (fs == "iso9660" || fs == "udf")
    return DriveKind::kCdrom;
  if (mount.source.starts_with("/dev/"))
    return removable ? DriveKind::kRemovable : DriveKind::kFixed;
  return DriveKind::kUnknown;
}

std::string PciDeviceName(std::string_view ids, uint32_t vendor, uint32_t device) {
  bool inVendor = false;
  std::string vendorName;
  for (const std::string_view line : Lines(ids)) {
    if (line.empty() || line[0] == '#')
      continue;
    if (line[0] != '\t') {
      inVendor = IsHex4(line, vendor);
      if (inVendor)
        vendorName = std::string(Trim(line.substr(4)));
      continue;
    }
    if (inVendor && line.size() > 1 && line[1] != '\t' && IsHex4(line.substr(1), device))
      return vendorName + " " + std::string(Trim(line.substr(5)));
  }
  return {};
}

std::vector<ProgramRecord> ParseDpkgStatus(std::string_view text) {
  std::vector<ProgramRecord> records;
  ProgramRecord current;
  bool installed = false;
  auto flush = [&] {
    if (installed && !current.name.empty())
      records.push_back(current);
    current = {};
    installed = false;
  };
  for (const std::string_view line : Lines(text)) {
    if (Trim(line).empty()) {
      flush();
    } else if (line.starts_with("Package:")) {
      current.name = std::string(Trim(line.substr(8)));
    } else if (line.starts_with("Version:")) {
      current.version = "v" + std::string(Trim(line.substr(8)));
    } else if (line.starts_with("Status:")) {
      const std::vector<std::string_view> w = Words(line.substr(7));
      installed = w.size() == 3 && w[2] == "installed";
    }
  }
  flush();
  return records;
}

std::optional<std::string> PackageVersion(std::string_view status, std::string_view package) {
  for (const ProgramRecord& record : ParseDpkgStatus(status)) {
    if (record.name == package)
      return record.version.substr(record.version.empty() ? 0 : 1);
  }
  return std::nullopt;
}

std::string InputMethodLines(const std::optional<std::string>& qt,
                             const std::optional<std::string>& gtk,
                             const std::optional<std::string>& xmodifiers) {
  std::string active;
  if (qt && !qt->empty()) {
    active = *qt;
  } else if (xmodifiers && !xmodifiers->empty()) {
    active = MethodOf(*xmodifiers);
  }
  const std::pair<const char*, const std::optional<std::string>*> variables[] = {
      {"QT_IM_MODULE", &qt}, {"GTK_IM_MODULE", &gtk}, {"XMODIFIERS", &xmodifiers}};
  std::string lines;
  for (const auto& [name, value] : variables) {
    if (!*value || (*value)->empty())
      continue;
    const std::string method = std::string(name) == "XMODIFIERS" ? MethodOf(**value) : **value;
    lines += std::string(method == active ? "\t*" : "\t ") + name + "=" + **value + "\r\n";
  }
  return lines;
}

std::string LibpqVersionText(int version) {
  if (version >= 100000)
    return Printf("%d.%d", version / 10000, version % 10000);
  return Printf("%d.%d.%d", version / 10000, (version / 100) % 100, version % 100);
}

int32_t DaysBefore(int32_t today, int32_t days) {
  using namespace std::chrono;
  const year_month_day date{year{today / 10000}, month{static_cast<unsigned>(today / 100 % 100)},
                            day{static_cast<unsigned>(today % 100)}};
  const year_month_day moved{sys_days{date} - std::chrono::days{days}};
  return static_cast<int32_t>(int{moved.year()} * 10000 + unsigned{moved.month()} * 100 +
                              unsigned{moved.day()});
}

}  // namespace sysdoc::linux_facts
