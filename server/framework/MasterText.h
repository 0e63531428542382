// Texts of master rows as the servers put them into their records: NULL reads as ""
// (nuvtools::TextValue), a trimmed text loses its blanks (U+0020 and U+3000) at both ends (or its
// trailing spaces only, where the recordset wrapper's trim is meant), and a text put into a
// record field is cut to the field's width (UTF-16 units), so a long master text never fails a
// read.
#pragma once

#include <string>
#include <string_view>

namespace ado {
class Recordset;
}

namespace framework {

std::string TrimBlanks(std::string text);
// The column's text without its blanks at both ends.
std::string Trimmed(const ado::Recordset& row, std::string_view column);
// The column's text without its trailing spaces (U+0020 only, com::text::TrimRightBlanks), as the
// recordset wrapper trims.
std::string TrimmedTrailingSpaces(const ado::Recordset& row, std::string_view column);
// Sets a text field of `out`, cut to its width.
void PutText(ado::Recordset& out, std::string_view column, std::string_view text);

}  // namespace framework
