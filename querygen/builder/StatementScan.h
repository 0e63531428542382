// Reading a built T-SQL text the way the server's parser will: single-quoted literals (with ''
// for a quote inside) hold values, everything outside them is statement. The builders put every
// outside text inside a literal, so whatever a value holds ("%s", "--", ";", "WHERE"), the parts
// outside the literals are the builder's own.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace qgen {

// Fills the table-name slots of a finished statement template: each "%s" outside a literal, in
// order, gets the next name. Every other character, a "%" included, is copied unchanged, and a
// "%s" inside a literal is a value, not a slot. Throws com::ComError(E_INVALIDARG) when the
// template has a different number of slots than names, ends inside a literal, or a name is not
// a plain table name (letters, digits, "_").
std::string FillTableSlots(std::string_view statement, std::span<const std::string_view> tables);
std::string FillTableSlots(std::string_view statement,
                           std::initializer_list<std::string_view> tables);

// Fills the one slot "%s" outside the literals of a statement template with a whole nested
// statement (a derived table), as FillTableSlots fills table names. Throws
// com::ComError(E_INVALIDARG) when the template has not exactly one slot, ends inside a literal,
// or the nested text leaves a literal open.
std::string FillStatementSlot(std::string_view statement, std::string_view nested);

// True when the word (ASCII, any letter case) stands outside the literals as a word of its own.
bool HasKeyword(std::string_view statement, std::string_view word);

// The statement with the inside of every literal replaced by "?": two statements with the same
// shape give the same text whatever values their literals hold. An unterminated literal keeps
// its opening quote and is masked to the end.
std::string StatementShape(std::string_view statement);

}  // namespace qgen
