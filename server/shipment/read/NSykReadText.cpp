#include "server/shipment/read/NSykReadText.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"

namespace nuvnsykregist::read {
namespace {

constexpr std::string_view kBlanks[] = {" ", "\xE3\x80\x80"};  // U+0020, U+3000

std::string TrimBlanks(std::string text) {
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

}  // namespace

std::string Text(const ado::Recordset& row, std::string_view column) {
  const com::Variant value = row.GetValue(column);
  return value.IsNull() || value.IsEmpty() ? std::string() : value.ToText();
}

std::string Trimmed(const ado::Recordset& row, std::string_view column) {
  return TrimBlanks(Text(row, column));
}

void PutText(ado::Recordset& out, std::string_view column, std::string_view text) {
  const int32_t index = out.FieldIndex(column);
  const int32_t width = index >= 0 ? out.Field(index).definedSize : 0;
  if (width > 0 && com::text::Utf16Length(text) > static_cast<size_t>(width))
    out.SetValue(column, com::Variant(com::text::Left(text, static_cast<size_t>(width))));
  else
    out.SetValue(column, com::Variant(text));
}

// Built by parts: nothing here is a format.
std::string MissingDefault(std::string_view what, std::string_view key, std::string_view value,
                           int32_t date) {
  std::string message = "伝票日付に有効な";
  message += what;
  message += "がマスターにありません。(";
  if (!key.empty()) {
    message += key;
    message += ":";
    message += value;
    message += ", ";
  }
  message += "伝票日付:";
  message += std::to_string(date);
  message += ")";
  return message;
}

}  // namespace nuvnsykregist::read
