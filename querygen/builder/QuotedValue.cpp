#include "querygen/builder/QuotedValue.h"

#include "platform/tools/TextNormalizer.h"

namespace qgen {

std::string DoubleQuotes(std::string_view value) {
  std::string out;
  out.reserve(value.size() + 2);
  for (const char c : value) {
    if (c == '\'')
      out += '\'';
    out += c;
  }
  return out;
}

std::string PrepareQuotedValue(std::string& text, int16_t mode) {
  nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeTrim);
  if (text.empty())
    return {};
  std::string value = text;
  nuvtools::ConvertText(value, mode);
  return DoubleQuotes(value);
}

}  // namespace qgen
