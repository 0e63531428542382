#include "tools/sysinfo/RegistryDump.h"

#include "platform/win/Registry.h"
#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/SecretMask.h"

namespace sysdoc {
namespace {

constexpr size_t kDumpCapacity = 32768;
constexpr size_t kNameCapacity = 100;
constexpr size_t kDataBytes = 300;

std::string Indent(size_t depth) {
  std::string indent = "\t";
  for (size_t i = 0; i < depth; ++i)
    indent += "   ";
  return indent;
}

std::string Quoted(std::string_view text) {
  return "\"" + MaskSecrets(text) + "\"";
}

std::string DataText(uint32_t type, std::string_view data) {
  if (data.empty())
    return type == kRegString || type == kRegExpandString || type == kRegMultiString ? "\"\"" : "";
  if (type == kRegString || type == kRegExpandString)
    return Quoted(data.substr(0, data.find('\0')));
  if (type == kRegMultiString) {
    // Every terminator before the final empty string becomes a blank.
    std::string joined(data);
    while (joined.size() >= 2 && joined.ends_with(std::string_view("\0\0", 2)))
      joined.pop_back();
    for (char& c : joined) {
      if (c == '\0')
        c = ' ';
    }
    return Quoted(joined);
  }
  if (type == kRegDword && data.size() >= 4) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
      value = (value << 8) | static_cast<unsigned char>(data[static_cast<size_t>(i)]);
    return Printf("%d", static_cast<int32_t>(value));
  }
  std::string hex;
  for (const char c : data)
    hex += Printf("%02x ", static_cast<unsigned>(static_cast<unsigned char>(c)));
  return hex;
}

win::RegistryRoot RootOf(RegistryHive hive) {
  return hive == RegistryHive::CurrentUser ? win::RegistryRoot::CurrentUser
                                           : win::RegistryRoot::LocalMachine;
}

void DumpKey(win::RegistryRoot root, const std::string& key, std::string& out, size_t depth,
             std::string_view skipPrefix) {
  for (const win::RegistryValue& value : win::Registry::Values(root, key)) {
    if (out.size() >= kDumpCapacity)
      return;
    const std::string name(CutToCapacity(value.name, kNameCapacity));
    std::string data;
    if (value.isDword) {
      for (int i = 0; i < 4; ++i)
        data += static_cast<char>((value.dword >> (8 * i)) & 0xFF);
    } else {
      data = std::string(FitCp932(value.text, kDataBytes - 1)) + '\0';
    }
    const uint32_t type = value.isDword ? kRegDword : kRegString;
    if (IsSecretName(value.name) && !data.empty()) {
      out += Indent(depth) + "  " + name + " = " + (value.isDword ? "" : "\"") +
             std::string(kMasked) + (value.isDword ? "" : "\"") + "\r\n";
      continue;
    }
    FormatRegValue(out, name, type, data, depth);
  }
  for (const std::string& subkey : win::Registry::SubKeys(root, key)) {
    if (out.size() >= kDumpCapacity)
      return;
    if (depth == 0 && !skipPrefix.empty() && StartsWithNoCase(subkey, skipPrefix))
      continue;
    out += Indent(depth) + std::string(CutToCapacity(subkey, kNameCapacity)) + "\\\r\n";
    DumpKey(root, key + "\\" + subkey, out, depth + 1, skipPrefix);
  }
}

}  // namespace

void FormatRegValue(std::string& out, std::string_view name, uint32_t type, std::string_view data,
                    size_t depth) {
  out += Indent(depth) + "  " + (name.empty() ? std::string("(標準)") : std::string(name)) + " = " +
         DataText(type, data) + "\r\n";
}

std::optional<std::string> DumpRegistryTree(RegistryHive hive, std::string_view key,
                                            std::string_view skipPrefix) {
  const win::RegistryRoot root = RootOf(hive);
  if (!win::Registry::KeyExists(root, key))
    return std::nullopt;
  std::string out;
  DumpKey(root, std::string(key), out, 0, skipPrefix);
  return std::string(CutToCapacity(out, kDumpCapacity));
}

}  // namespace sysdoc
