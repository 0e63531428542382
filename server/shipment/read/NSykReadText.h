// Texts of master rows as the shipment reader puts them into its records (framework::MasterText):
// NULL reads as "", a trimmed text loses its blanks (U+0020 and U+3000) at both ends, and a text
// put into a record field is cut to the field's width (UTF-16 units).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/framework/MasterText.h"

namespace nuvnsykregist::read {

std::string Text(const ado::Recordset& row, std::string_view column);
using framework::PutText;
using framework::Trimmed;

// The refusal text for a master the slip needs that has no row valid at the slip date:
// "伝票日付に有効な<what>がマスターにありません。(<key>:<value>, 伝票日付:<date>)", the key part
// only when a key is named.
std::string MissingDefault(std::string_view what, std::string_view key, std::string_view value,
                           int32_t date);

}  // namespace nuvnsykregist::read
