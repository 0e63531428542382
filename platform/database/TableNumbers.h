// The table numbers the data components are asked for (CreateQuery, CreateCountQuery, the record
// writer), one constant per numbered table of the schema: database::kTableNDfh = 2005,
// kTableNDf = 2004, kTableOldNDfh = 2031 ... Generated from the `number=` of the schema data
// (platform/database/schema), so that a number is written once.
#pragma once

#include "schemagen/TableNumbers.h"
