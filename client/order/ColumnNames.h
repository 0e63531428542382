// Whether a column name is one of a list: the recordset writers and readers of the order slip
// pass over or set apart the columns one mode or one road does not carry.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace j5240 {

template <class Names>
bool IsOneOf(std::string_view name, const Names& names) {
  return std::ranges::find(names, name) != std::ranges::end(names);
}

inline bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace j5240
