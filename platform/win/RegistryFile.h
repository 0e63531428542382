// The registry store's contents and their text form (the format is described in
// RegistryFile.cpp). Internal to platform/win.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/Registry.h"

namespace win::detail {

// Names compare with ASCII letters folded, as the registry and profile files compare them.
inline char FoldCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i]))
      return false;
  }
  return true;
}

inline bool HasControlCharacter(std::string_view text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F)
      return true;
  }
  return false;
}

// A key: its values and subkeys in creation order, looked up case-insensitively.
struct RegistryKey {
  std::string name;
  std::vector<RegistryValue> values;
  std::vector<std::unique_ptr<RegistryKey>> subkeys;

  RegistryKey* Find(std::string_view child) const {
    for (const auto& k : subkeys) {
      if (EqualsIgnoreCase(k->name, child))
        return k.get();
    }
    return nullptr;
  }
  RegistryKey& FindOrAdd(std::string_view child) {
    if (RegistryKey* found = Find(child))
      return *found;
    subkeys.push_back(std::make_unique<RegistryKey>());
    subkeys.back()->name = std::string(child);
    return *subkeys.back();
  }
  RegistryValue* FindValue(std::string_view valueName) {
    for (auto& v : values) {
      if (EqualsIgnoreCase(v.name, valueName))
        return &v;
    }
    return nullptr;
  }
  const RegistryValue* FindValue(std::string_view valueName) const {
    return const_cast<RegistryKey*>(this)->FindValue(valueName);
  }
};

struct RegistryTree {
  std::array<RegistryKey, 3> roots;  // indexed by RegistryRoot
};

// "HKEY_LOCAL_MACHINE" ...
std::string_view RootName(RegistryRoot root);

// The tree a registry text holds. Throws RegistryError naming `filePath` and the line when the
// text is not in the format.
RegistryTree ParseRegistryText(std::string_view text, const std::string& filePath);
// The text of a tree, in the format ParseRegistryText reads.
std::string RegistryText(const RegistryTree& tree);

}  // namespace win::detail
