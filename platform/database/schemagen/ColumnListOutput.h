// The named column lists: per group a header (columns/<group>.h) of the lists its tables and
// layouts declare, each an array of the column names in the order given,
// nuvschema::columns::kNAME, for the code that sets, copies or empties those columns alike.
#pragma once

#include <string>

#include "platform/database/schemagen/SchemaSource.h"

namespace schemagen {

// The column lists of one group; a group without lists gives a header without arrays.
std::string ColumnListsText(const SchemaSource& source, const std::string& group);

}  // namespace schemagen
