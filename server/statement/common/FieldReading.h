// The ways the statement classes read a field of a recordset's current row. The statement Parts
// say for every field which one applies:
//
//   reading     gives
//   Flag        the value when the field holds a 2-byte integer, else 0 (a 4-byte 1 counts as 0)
//   Long        the value when the field holds a 4-byte integer, else 0
//   Amount      the value when the field holds a currency, else 0
//   Text        the value when the field holds a text, else ""
//   To…         the value converted to that type; a value that cannot be converted (NULL, a text
//               that is no number) throws the conversion's COM error
//   Trimmed     the value as text without trailing blanks; NULL and EMPTY give ""
//   TextOrEmpty the value converted to text; NULL and EMPTY give "" (an absent memo or name is
//               an empty one, not a failed statement)
//   ShortOrZero the value converted to a 2-byte integer; NULL and EMPTY give 0 (a setting the
//               master left empty is no setting)
//
// Every reading of a field the row lacks throws the recordset's error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/Currency.h"

namespace ado {
class Recordset;
}

namespace nsst {

int16_t Flag(const ado::Recordset& row, std::string_view field);
int32_t Long(const ado::Recordset& row, std::string_view field);
com::Currency Amount(const ado::Recordset& row, std::string_view field);
std::string Text(const ado::Recordset& row, std::string_view field);

int16_t ToShort(const ado::Recordset& row, std::string_view field);
int32_t ToLong(const ado::Recordset& row, std::string_view field);
com::Currency ToAmount(const ado::Recordset& row, std::string_view field);
std::string ToText(const ado::Recordset& row, std::string_view field);

std::string Trimmed(const ado::Recordset& row, std::string_view field);
std::string TextOrEmpty(const ado::Recordset& row, std::string_view field);
int16_t ShortOrZero(const ado::Recordset& row, std::string_view field);

}  // namespace nsst
