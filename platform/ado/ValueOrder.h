// The order of stored values, shared by Sort and Find, as ADO's client cursor orders them:
// NULL (and EMPTY) before everything, numbers, currency, dates and booleans by value, texts
// ignoring the case of ASCII letters. Other characters compare by their UTF-8 bytes, which is
// the order of their code points.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/com/Variant.h"

namespace ado {

constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b);
// A hash under which texts equal but for the case of ASCII letters hash alike, made for names
// (of fields, columns): the length and the last sixteen bytes.
size_t HashIgnoringCase(std::string_view name) noexcept;

// Hash and equality for maps of names that ignore ASCII case, looked up by any string view.
struct NameHashIgnoringCase {
  using is_transparent = void;
  size_t operator()(std::string_view name) const noexcept { return HashIgnoringCase(name); }
};
struct NameEqualIgnoringCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept {
    return EqualIgnoringCase(a, b);
  }
};
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
// <0, 0, >0.
int CompareTextIgnoringCase(std::string_view a, std::string_view b);

// <0, 0, >0. Values of different kinds that have no common order (a text and a number that does
// not parse, an object) fall back to VarCompare and then to the order of their VT types, so that
// a sort over an adVariant field is still a total order.
int CompareValues(const com::Variant& a, const com::Variant& b);

}  // namespace ado
