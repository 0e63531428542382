// Text ranges whose two bounds a report reads from two condition fields (a "from" and a "to"
// field). Such bounds stay two bounds even when they hold the same text: a full pair gives the
// BETWEEN form, never the equality that CQCraftman::MakeTextRange writes for equal texts. The
// summary queries of cross moves, estimates and sales-side shipments are written this way; both
// forms select the same rows.
#pragma once

#include <string>
#include <string_view>

namespace qgen {

// As CQCraftman::MakeTextRange (bounds normalised in place, quoted with quotes doubled; a blank
// bound is an open end; an empty column or two blank bounds give the empty text), except that two
// non-blank bounds always give "( column BETWEEN 'from' AND 'to' ) ".
std::string MakeFieldTextRange(std::string_view column, std::string& from, std::string& to);

// As CSlipQCraftman::MakeProjectGroupCondition with its range on PjGroupCode made by
// MakeFieldTextRange: the project in column belongs to a group of the class whose code lies in the
// range. An empty column or two blank bounds give the empty text.
std::string MakeFieldProjectGroupCondition(std::string_view column, std::string_view classCode,
                                           std::string& from, std::string& to);

}  // namespace qgen
