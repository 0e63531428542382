/*
 * Turns journal text into a map of keys to unescaped values, and supplies the escaping and double
 * conversions that the header's templates use for writing and reading. The constructor parses
 * everything at once and only then sets reading_, which makes Visit read from the map.
 */
#include "client/slipkit/JournalText.h"

#include <cstdio>
#include <cstdlib>

namespace slipkit {

JournalText::JournalText(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
      end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty())
      continue;
    const size_t tab = line.find('\t');
    // The first tab ends the key, which must not be empty; tabs inside a value arrive escaped.
    if (tab == std::string_view::npos || tab == 0)
      throw std::runtime_error("bad journal line: " + std::string(line));
    std::string value;
    for (size_t i = tab + 1; i < line.size(); ++i) {
      if (line[i] != '\\') {
        value += line[i];
        continue;
      }
      // A backslash must have a character after it, so a line cut off in the middle of an escape
      // is refused.
      if (++i == line.size())
        throw std::runtime_error("bad journal line: " + std::string(line));
      switch (line[i]) {
        case 't':
          value += '\t';
          break;
        case 'r':
          value += '\r';
          break;
        case 'n':
          value += '\n';
          break;
        default:
          value += line[i];
      }
    }
    // A key that occurs twice keeps its last value.
    values_[std::string(line.substr(0, tab))] = std::move(value);
  }
  text_ = std::string(text);
  reading_ = true;
}

std::string JournalText::Escaped(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (const char c : value) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string JournalText::EncodedDouble(double value) {
  char buffer[32];
  // Seventeen significant digits are enough for strtod to give back the same double.
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

double JournalText::DecodedDouble(const std::string& key, const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The number must use up the whole text, so 1.5x is refused and not read as 1.5.
  if (text.empty() || end != text.c_str() + text.size())
    throw std::runtime_error("bad value of " + key + ": " + text);
  return value;
}

}  // namespace slipkit
