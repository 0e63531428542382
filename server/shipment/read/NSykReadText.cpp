/*
 * Supplies the reader's plain column text and the wording of its refusal for a master with no
 * valid row.
 */
#include "server/shipment/read/NSykReadText.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/tools/TextValues.h"

namespace nuvnsykregist::read {

std::string Text(const ado::Recordset& row, std::string_view column) {
  return nuvtools::TextValue(row, column);
}

// Built by parts: nothing here is a format.
std::string MissingDefault(std::string_view what, std::string_view key, std::string_view value,
                           int32_t date) {
  std::string message = "伝票日付に有効な";
  message += what;
  message += "がマスターにありません。(";
  // With an empty key the value is dropped as well, and the parentheses hold the date alone.
  if (!key.empty()) {
    message += key;
    message += ":";
    // An empty value still leaves its key and colon in the text.
    message += value;
    message += ", ";
  }
  message += "伝票日付:";
  message += std::to_string(date);
  message += ")";
  return message;
}

}  // namespace nuvnsykregist::read
