// The general-purpose data file's lines: splitting a line into item values in its separator form,
// the data version of a line, the width of a text and the rejected-line text with its check code.
//
// Lines are UTF-8 here, whatever the file's char code (TransferReader converts them). Widths and
// fixed-width fields count single-byte units as the Japanese code page does: ASCII and half-width
// katakana 1, every other character 2.
//
// Check codes of rejected lines (code, letter): 0 " " another line of the slip was rejected,
// 1 "R" slip number in use, 2 "D" code not in its master, 3 "F" failure during a lookup,
// 4 "N" number out of range, 5 "I" master record may not be used, 6 "C" slip type's own check,
// 7 "S" the slip could not take the line, 8 "A" account code does not fit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/transfer/HanyoItem.h"

namespace transfer {

// Width of the text in single-byte units.
int32_t TextWidth(std::string_view line);

// 1-based position (in characters) of the first character outside the Basic Multilingual Plane,
// or 0 when there is none.
int32_t FirstFourByteChar(std::string_view line);

// The line's data version: none when the line is 5 units wide or less; else its first 8
// characters up to the first comma, tab or blank, without double quotes and "#", read as a
// number (0 when not one).
std::optional<int32_t> ParseDataVersion(std::string_view line);

// The k-th field (from 0): a double quote toggles the in-quotes state; a separator outside quotes
// ends a field. "" when the line has fewer fields.
std::string ExtractQuotedField(std::string_view line, size_t k, char separator);
// Every field of the line as ExtractQuotedField finds them, in order.
std::vector<std::string_view> QuotedFields(std::string_view line, char separator);
// QuotedFields appended to `fields`.
void QuotedFieldsInto(std::string_view line, char separator, std::vector<std::string_view>& fields);

// Trimmed and brought to half width by the normaliser, one pair of enclosing double quotes
// removed, and every doubled double quote made one.
std::string UnquoteField(std::string_view value);

// The piece of `length` single-byte units from `offset`, trimmed as UnquoteField trims. A
// two-byte character cut in half gives U+FFFD for its half.
std::string ExtractFixedField(std::string_view line, int32_t offset, int32_t length);

// One value per item, in item order; an unused item gets "".
std::vector<std::string> SplitLine(std::string_view line, int32_t form, const ItemList& items);
// SplitLine into `values`, whose strings are reused.
void SplitLineInto(std::string_view line, int32_t form, const ItemList& items,
                   std::vector<std::string>& values);

// Separators (tab in form 2, comma otherwise) outside double quotes.
size_t CountSeparators(std::string_view line, int32_t form);

// The line's field count fits the items: fixed width, the width is the sum of the used items'
// lengths; other forms, one separator fewer than used items. `message` gets the error text.
bool CheckItemCount(std::string_view line, int32_t form, const ItemList& items,
                    std::string& message);

// The rejected-line text: the code's letter in the separator form, then the line as read; none
// for a code outside 0 to 8.
std::optional<std::string> PutCheckCode(std::string_view line, int32_t form, int32_t code);

// The line with `letter` in the check-code place of the separator form.
std::string WithCheckLetter(std::string_view line, int32_t form, char letter);

// The letter of a check code (codes 0 to 8), or none.
std::optional<char> CheckCodeLetter(int32_t code);

// Puts `letter` in the check-code place of every line of `lines` (each ending in CR LF and
// starting with its check code in the separator form): the first character, or in the quoted
// form the one between the first two double quotes.
void MarkCheckCodes(std::string& lines, char letter, int32_t form);

}  // namespace transfer
