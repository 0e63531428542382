// Text values of stored and client rows as the servers read them. TextValue reads NULL and EMPTY
// as "" and converts any other value to its text; StringValue takes only a string, and reads any
// other value (a number, NULL) as "".
#pragma once

#include <string>
#include <string_view>

#include "platform/tools/RowValuesFwd.h"

namespace nuvtools {

std::string TextValue(const com::Variant& value);
std::string StringValue(const com::Variant& value);

// The value of `column` in the row's current record (the recordset's errors pass through: no
// current record, no such column).
std::string TextValue(const ado::Recordset& row, std::string_view column);
std::string StringValue(const ado::Recordset& row, std::string_view column);

}  // namespace nuvtools
