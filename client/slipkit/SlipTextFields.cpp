/*
 * Cuts slip text into lines and a line into fields, as views that the caller's text must outlive.
 */
#include "client/slipkit/SlipTextFields.h"

namespace slipkit {

std::u16string_view TextLine(std::u16string_view text, int k) {
  for (int line = 0; line < k; ++line) {
    const size_t end = text.find(u'\n');
    if (end == std::u16string_view::npos)
      return {};
    text.remove_prefix(end + 1);
  }
  // With no further LF, npos makes this the whole rest.
  text = text.substr(0, text.find(u'\n'));
  if (!text.empty() && text.back() == u'\r')
    text.remove_suffix(1);
  return text;
}

std::vector<std::u16string_view> SplitFields(std::u16string_view line) {
  std::vector<std::u16string_view> fields;
  for (size_t tab = line.find(u'\t');; tab = line.find(u'\t')) {
    // At npos this takes the rest, so "a\tb\t" gives "a", "b" and an empty field.
    fields.push_back(line.substr(0, tab));
    if (tab == std::u16string_view::npos)
      break;
    line.remove_prefix(tab + 1);
  }
  return fields;
}

}  // namespace slipkit
