#include "client/common/MessageFormat.h"

#include <cstdio>

namespace nuvclient {
namespace {

bool IsIntegerConversion(char c) {
  return c == 'd' || c == 'i' || c == 'u' || c == 'x' || c == 'X' || c == 'o' || c == 'c';
}
bool IsRealConversion(char c) {
  return c == 'f' || c == 'e' || c == 'E' || c == 'g' || c == 'G';
}

// One field formatted from checked format characters (flags, width, precision) and its
// conversion; the length modifier is chosen here to fit the argument's C type.
std::string FormatField(const std::string& flagsWidthPrecision, char conversion,
                        const MessageArg& arg) {
  char buffer[512];
  if (IsIntegerConversion(conversion)) {
    const std::string fieldFormat =
        "%" + flagsWidthPrecision + (conversion == 'c' ? "" : "ll") + std::string(1, conversion);
    if (conversion == 'c') {
      std::snprintf(buffer, sizeof buffer, fieldFormat.c_str(),
                    static_cast<int>(std::get<int64_t>(arg)));
    } else {
      std::snprintf(buffer, sizeof buffer, fieldFormat.c_str(),
                    static_cast<long long>(std::get<int64_t>(arg)));
    }
    return buffer;
  }
  if (IsRealConversion(conversion)) {
    const std::string fieldFormat = "%" + flagsWidthPrecision + std::string(1, conversion);
    std::snprintf(buffer, sizeof buffer, fieldFormat.c_str(), std::get<double>(arg));
    return buffer;
  }
  // Texts: width and precision count bytes in C; the screens' fields carry none that matter,
  // so the text is taken whole.
  return std::get<std::string>(arg);
}

}  // namespace

std::string FillMessageFields(std::string_view text, std::span<const MessageArg> args) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    // Read the field: flags, width, precision, length, conversion.
    size_t j = i + 1;
    std::string fieldFormat;
    while (j < text.size() && std::string_view("-+ 0#").find(text[j]) != std::string_view::npos)
      fieldFormat += text[j++];
    for (int digits = 0; j < text.size() && text[j] >= '0' && text[j] <= '9' && digits < 3;
         ++digits)
      fieldFormat += text[j++];
    if (j < text.size() && text[j] == '.') {
      fieldFormat += text[j++];
      for (int digits = 0; j < text.size() && text[j] >= '0' && text[j] <= '9' && digits < 3;
           ++digits)
        fieldFormat += text[j++];
    }
    while (j < text.size() && (text[j] == 'h' || text[j] == 'l'))
      ++j;
    const char conversion = j < text.size() ? text[j] : '\0';
    const bool known =
        IsIntegerConversion(conversion) || IsRealConversion(conversion) || conversion == 's';
    const bool fits =
        known && next < args.size() &&
        ((IsIntegerConversion(conversion) && std::holds_alternative<int64_t>(args[next])) ||
         (IsRealConversion(conversion) && std::holds_alternative<double>(args[next])) ||
         (conversion == 's' && std::holds_alternative<std::string>(args[next])));
    if (!fits) {
      out += text.substr(i, j < text.size() ? j - i + 1 : j - i);
      i = j < text.size() ? j : text.size();
      continue;
    }
    out += FormatField(fieldFormat, conversion, args[next++]);
    i = j;
  }
  return out;
}

}  // namespace nuvclient
