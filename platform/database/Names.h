// Names of tables, columns and layouts compare without regard to ASCII letter case, as the
// database and ADO compare them (some names are written both ways: NsykdDkbn, NZKur).
#pragma once

#include <string>
#include <string_view>

namespace database {

inline char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

inline std::string LowerName(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    c = LowerAscii(c);
  return out;
}

inline bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  if (a == b)  // names are mostly spelt alike
    return true;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i]))
      return false;
  }
  return true;
}

}  // namespace database
