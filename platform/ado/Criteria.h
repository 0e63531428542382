// The text forms of Find and Sort.
//
// Find:  <field> <op> <value>
//   field  a name, or a name in brackets ([Unit Price]) when it holds blanks or operators
//   op     = <> < > <= >= or LIKE (any case)
//   value  a number (12, -3.5, 1e3), a text in single quotes with quotes doubled ('o''x'), or a
//          date between # (#2024/01/31#, #2024-01-31 10:00#)
//   LIKE takes a text: 'ab*' or 'ab%' (starts with), '*ab*' or '%ab%' (contains), or no
//   wildcard (equal); a wildcard anywhere else is malformed.
// Sort:  <field> [ASC|DESC] [, <field> [ASC|DESC]]...
//
// Malformed text is ADO_E_INVALIDARGUMENT; a field the layout does not have is
// ADO_E_ITEMNOTFOUND.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Variant.h"

namespace ado {

class FieldLayout;

class FindCriterion {
 public:
  // The value is converted once, here, to the kind the field stores: a text field compares
  // texts, a numeric or date field compares values (Col=1.5 never matches an adInteger 2).
  // ADO_E_INVALIDARGUMENT also when the value cannot be read as the field's kind ('x' against
  // an adInteger field).
  static FindCriterion Parse(std::string_view text, const FieldLayout& layout);

  int32_t field() const { return field_; }
  // A NULL value never matches.
  bool Matches(const com::Variant& value) const;

 private:
  enum class Op { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, Like };
  enum class Pattern { Exact, Prefix, Contains };

  int32_t field_ = -1;
  Op op_ = Op::Equal;
  com::Variant operand_;
  Pattern pattern_ = Pattern::Exact;  // LIKE only
  std::string likeText_;              // LIKE only, without its wildcards
};

struct SortKey {
  int32_t field = 0;
  bool descending = false;
};

// The keys in order; none for a text of blanks only (the order of insertion).
std::vector<SortKey> ParseSortOrder(std::string_view text, const FieldLayout& layout);

}  // namespace ado
