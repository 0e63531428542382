// How a text from outside becomes the inside of a T-SQL string literal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qgen {

// Every single quote written twice, the standard T-SQL form of a quote inside a literal.
std::string DoubleQuotes(std::string_view value);

// The caller's text is normalised in place (tools mode 1); the result is the value to put
// between quotes: converted by the mode (8192 quoted value, 4096 LIKE pattern), then its quotes
// doubled. Doubling comes last, after every conversion, so no conversion can bring back a lone
// quote. An empty result means the value is blank.
std::string PrepareQuotedValue(std::string& text, int16_t mode);

// A caller's text as one T-SQL string literal, taken as it is (no normalising): between single
// quotes, every quote inside doubled. A null text (an empty view) gives ''. The text ends at its
// first NUL character, as a BSTR read as a C string does, so the statement never holds a NUL at
// which a reader of C strings would stop before its WHERE clause. Throws
// com::ComError(E_INVALIDARG) for a text that is not valid UTF-8: a BSTR always holds text, and a
// malformed byte sequence next to the closing quote could be read as swallowing it.
std::string QuoteLiteral(std::string_view text);

}  // namespace qgen
