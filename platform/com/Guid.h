// GUIDs (CLSIDs, IIDs) with the registry text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace com {

struct GUID {
  uint32_t data1 = 0;
  uint16_t data2 = 0;
  uint16_t data3 = 0;
  std::array<uint8_t, 8> data4{};

  friend constexpr bool operator==(const GUID&, const GUID&) = default;
  friend constexpr auto operator<=>(const GUID&, const GUID&) = default;

  // Parses the registry form with braces; nullopt for anything else (case of hex digits free).
  static constexpr std::optional<GUID> Parse(std::string_view text);

  // The registry form, upper-case hex: "{29A4F358-A02A-4DDA-AE02-CFF65753394E}".
  std::string ToString() const;

  bool IsNull() const { return *this == GUID{}; }
};

// Prints ToString(), so test failures name the GUID.
std::ostream& operator<<(std::ostream& os, const GUID& guid);

using IID = GUID;
using CLSID = GUID;

// The value of a hexadecimal digit (either case), -1 for any other character.
constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

namespace detail {
constexpr bool ReadHex(std::string_view text, size_t pos, size_t digits, uint32_t& out) {
  out = 0;
  for (size_t i = 0; i < digits; ++i) {
    const int d = HexDigit(text[pos + i]);
    if (d < 0)
      return false;
    out = out * 16 + static_cast<uint32_t>(d);
  }
  return true;
}
}  // namespace detail

constexpr std::optional<GUID> GUID::Parse(std::string_view text) {
  // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}: 38 characters.
  if (text.size() != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' || text[14] != '-' ||
      text[19] != '-' || text[24] != '-')
    return std::nullopt;
  GUID g;
  uint32_t v = 0;
  if (!detail::ReadHex(text, 1, 8, v))
    return std::nullopt;
  g.data1 = v;
  if (!detail::ReadHex(text, 10, 4, v))
    return std::nullopt;
  g.data2 = static_cast<uint16_t>(v);
  if (!detail::ReadHex(text, 15, 4, v))
    return std::nullopt;
  g.data3 = static_cast<uint16_t>(v);
  constexpr size_t kBytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (size_t i = 0; i < 8; ++i) {
    if (!detail::ReadHex(text, kBytePos[i], 2, v))
      return std::nullopt;
    g.data4[i] = static_cast<uint8_t>(v);
  }
  return g;
}

// A GUID written in the source: `constexpr GUID kIid = MakeGuid("{...}");` fails to compile
// when the text is malformed.
consteval GUID MakeGuid(std::string_view text) {
  const auto parsed = GUID::Parse(text);
  if (!parsed)
    throw "malformed GUID literal";
  return *parsed;
}

}  // namespace com

template <>
struct std::hash<com::GUID> {
  size_t operator()(const com::GUID& g) const noexcept {
    size_t h = g.data1;
    h = h * 31 + g.data2;
    h = h * 31 + g.data3;
    for (auto b : g.data4)
      h = h * 31 + b;
    return h;
  }
};
