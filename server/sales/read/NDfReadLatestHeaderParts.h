// What the header refreshes of a slip from the current masters share: a text read with the
// blanks around it removed. The runs of columns each copies from the client's header row
// unchanged, in the order they are written, are named lists of the schema
// (nuvschema::columns::kNDfhLatest...).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"

namespace nuvndfregist::latest {

// A text column without the blanks before and after it; NULL gives "".
std::string TrimmedBoth(const ado::Recordset& row, std::string_view column);

}  // namespace nuvndfregist::latest
