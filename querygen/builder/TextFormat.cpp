/*
 * Copies the plain stretches of a format and puts the next argument in place of each conversion,
 * without bounds checks, because FormatString has already matched the two.
 */
#include "querygen/builder/TextFormat.h"

#include <charconv>

namespace qgen::format_detail {

void AppendFormatted(std::string& out, std::string_view format, std::span<const Arg> args) {
  size_t next = 0;
  size_t i = 0;
  while (i < format.size()) {
    const size_t percent = format.find('%', i);
    out.append(format.substr(i, percent - i));
    if (percent == std::string_view::npos)
      break;
    i = percent + 1;
    if (format[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    if (format[i] == 'l')
      ++i;
    ++i;  // 's' or 'd': checked when the format was compiled
    const Arg& arg = args[next++];
    if (arg.isText) {
      out.append(arg.text);
    } else {
      // The longest value, -2147483648, takes 11 characters, so to_chars always has room.
      char digits[16];
      const auto result = std::to_chars(digits, digits + sizeof digits, arg.number);
      out.append(digits, result.ptr);
    }
  }
}

}  // namespace qgen::format_detail
