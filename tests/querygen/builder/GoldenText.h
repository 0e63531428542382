// Helpers of the golden-text tables: a builder's format written as the statements show it, with
// its arguments, and a row that names itself when it fails.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qgen_test {

// The format with each "%s", "%d" or "%ld" replaced by the next argument, in order.
inline std::string Fill(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      size_t end = i + 1;
      if (format[end] == 'l')
        ++end;
      if (end < format.size() && (format[end] == 's' || format[end] == 'd')) {
        out += next < args.size() ? args[next] : std::string("<missing>");
        ++next;
        i = end;
        continue;
      }
    }
    out += format[i];
  }
  if (next != args.size())
    out += "<unused arguments>";
  return out;
}

// A catalogue entry: its number, its format and the arguments that fill it.
struct CatalogueRow {
  int16_t entry;
  const char* format;
  std::vector<std::string> args;
};

}  // namespace qgen_test
