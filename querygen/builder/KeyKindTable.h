// What the slip builders with list columns of their own share: the entry of a key kind in a
// builder's table (entries with a `keyKind` field) and the start of a list's ORDER BY.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qgen {

// The table's entry for `keyKind`, or null when it has none.
template <class Entry, size_t N>
const Entry* FindKeyKind(const Entry (&table)[N], int16_t keyKind) {
  for (const Entry& entry : table) {
    if (entry.keyKind == keyKind)
      return &entry;
  }
  return nullptr;
}

// "ORDER BY ", then the builder's code column of `keyKind` and ", " when the list orders by the
// code of that key kind (one of `coded`).
template <class Builder, size_t N>
std::string OrderByKeyCode(const Builder& builder, int16_t keyKind, const int16_t (&coded)[N]) {
  std::string text = "ORDER BY ";
  if (std::find(std::begin(coded), std::end(coded), keyKind) != std::end(coded)) {
    text.append(builder.GetCodeColumn(keyKind));
    text.append(", ");
  }
  return text;
}

}  // namespace qgen
