// What the slip builders with list columns of their own share: the entry of a key kind in a
// builder's table (entries with a `keyKind` field), the kinds the list cannot carry and the start
// of a list's ORDER BY.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "querygen/builder/TextFormat.h"

namespace qgen {

// A key kind's columns in a list of its own: its code and its old ID.
struct KeyKindColumns {
  int16_t keyKind;
  std::string_view code;   // empty: the slip builder's
  std::string_view oldId;  // empty: the slip builder's
};

// The table's entry for `keyKind`, or null when it has none.
template <class Entry, size_t N>
const Entry* FindKeyKind(const Entry (&table)[N], int16_t keyKind) {
  for (const Entry& entry : table) {
    if (entry.keyKind == keyKind)
      return &entry;
  }
  return nullptr;
}

// Why a list with a key table of its own cannot carry `keyKind`; empty when it can: a kind of its
// table, the line's product (20, which the list always joins), no key (21), or a kind with no
// master at all (refused by its column instead). Any other kind falls back on the slip builder's
// columns, whose masters (the parties, their classes, a move's warehouses) the list never joins.
template <class Builder, class Entry, size_t N>
std::string ForeignKeyRefusal(const Builder& builder, const Entry (&table)[N], int16_t keyKind) {
  const std::string alias = builder.GetKeyAlias(keyKind);
  if (FindKeyKind(table, keyKind) != nullptr || keyKind == 20 || keyKind == 21 || alias.empty())
    return {};
  return Format("key kind %d is no key of this list: it never joins %s",
                static_cast<int32_t>(keyKind), alias);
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
