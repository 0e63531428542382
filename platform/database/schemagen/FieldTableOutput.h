// The servers' field tables: per table declared `fields=Get…`, one entry per column in column
// order with its insert and update treatment (copy unless the data says leave or fixed; a fixed
// value is 0) and its column class. FieldTables.h declares the getters; FieldTables.inc defines
// them and is included once, by server/framework/FieldTables.cpp.
#pragma once

#include <string>

#include "platform/database/schemagen/SchemaSource.h"

namespace schemagen {

std::string FieldTableDeclarationsText(const SchemaSource& source);
std::string FieldTableDefinitionsText(const SchemaSource& source);

}  // namespace schemagen
