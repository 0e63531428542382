/*
 * Reads column texts through nuvtools::TextValue and strips their blanks in one of two ways, or
 * writes a text into a record field located by name once and cut to its defined size.
 */
#include "server/framework/MasterText.h"

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/tools/TextValues.h"

namespace framework {
namespace {

constexpr std::string_view kBlanks[] = {" ", "\xE3\x80\x80"};  // U+0020, U+3000

}  // namespace

std::string TrimBlanks(std::string text) {
  // Passes repeat until one removes nothing, because taking off one kind of blank can bare the
  // other: U+3000, U+0020, "A" loses the U+3000 in the first pass and the space in the second.
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (std::string_view blank : kBlanks) {
      if (text.starts_with(blank)) {
        text.erase(0, blank.size());
        trimmed = true;
      }
      if (text.ends_with(blank)) {
        text.erase(text.size() - blank.size());
        trimmed = true;
      }
    }
  }
  return text;
}

std::string Trimmed(const ado::Recordset& row, std::string_view column) {
  return TrimBlanks(nuvtools::TextValue(row, column));
}

std::string TrimmedTrailingSpaces(const ado::Recordset& row, std::string_view column) {
  return com::text::TrimRightBlanks(nuvtools::TextValue(row, column));
}

void PutText(ado::Recordset& out, std::string_view column, std::string_view text) {
  const int32_t index = out.FieldIndex(column);
  if (index < 0) {
    out.SetValue(column, com::Variant(text));  // fails as a column the row lacks fails
    return;
  }
  // The field found once serves the width and the value.
  const int32_t width = out.Field(index).definedSize;
  // A width of 0 or less counts as no limit; without that test a width of 0 would cut every text
  // to nothing.
  if (width > 0 && com::text::Utf16Length(text) > static_cast<size_t>(width))
    out.SetValue(index, com::Variant(com::text::Left(text, static_cast<size_t>(width))));
  else
    out.SetValue(index, com::Variant(text));
}

}  // namespace framework
