// Text ranges whose two bounds come from two separate condition fields (the detail lists'
// "from" and "to" fields). Such a range is written by the number of bounds given, never by their
// values: two bounds always give BETWEEN, also when they are equal, so the shape of the
// statement does not depend on what the caller typed. (CQCraftman::MakeTextRange writes "=" for
// two equal bounds; the lists that read two fields do not.)
//
// The bounds are normalised in place and quoted as every builder value is (QuotedValue.h).
#pragma once

#include <string>
#include <string_view>

namespace qgen {

// "( column >= 'from' ) ", "( column <= 'to' ) " or "( column BETWEEN 'from' AND 'to' ) "; the
// empty text when both bounds are blank or the column is empty.
std::string MakeFieldTextRange(std::string_view column, std::string& from, std::string& to);

// The project-group sub-select of CSlipQCraftman::MakeProjectGroupCondition with the range on
// PjGroupCode written as MakeFieldTextRange writes it.
std::string MakeFieldProjectGroupCondition(std::string_view column, std::string_view classCode,
                                           std::string& from, std::string& to);

}  // namespace qgen
