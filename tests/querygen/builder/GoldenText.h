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

// The text with every `from` replaced by `to`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace qgen_test
