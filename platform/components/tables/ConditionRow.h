// Reading the search condition row the slip tables page through their slips with: a field the row
// lacks reads as EMPTY, and only values of the expected type count as a condition.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace components {

// A field of the condition row; EMPTY when the row lacks it.
com::Variant ConditionField(const ado::Recordset& row, std::string_view name);
// A 2- or 4-byte integer field gives its value; anything else 0 (no condition).
int32_t ConditionNumber(const ado::Recordset& row, std::string_view name);
// A text field gives its text without trailing blanks; anything else the empty text.
std::string ConditionText(const ado::Recordset& row, std::string_view name);

}  // namespace components
