// The catalogue's generated files: the TableSpec data that SchemaCatalogue reads once
// (SchemaData.cpp, compiled into the database library) and the table numbers as constants
// (TableNumbers.h: kTableNDfh = 2005 ...).
#pragma once

#include <string>

#include "platform/database/schemagen/SchemaSource.h"

namespace schemagen {

// Tables first, in the order declared, then the layouts: a layout's base is always known when
// the catalogue reaches it.
std::string CatalogueDataText(const SchemaSource& source);

std::string TableNumbersText(const SchemaSource& source);

}  // namespace schemagen
