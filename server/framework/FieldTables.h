// The field tables of the tables the servers write through the record writer, one getter per
// table (GetNDfhFieldTable, GetNDfFieldTable, GetNJuchFieldTable, GetNJucdFieldTable,
// GetNSykhFieldTable, GetNMonFieldTable ...). They are generated from the schema data
// (platform/database/schema): a table declared `fields=Get…` gets one, listing its columns in
// the table's column order with the treatments the data gives. In the slip tables the id column
// is kFixed 0 on insert and kLeave on update, the update-time column kLeave both ways (and
// NDfhOldID, which the table component keeps), every other column kCopy both ways.
#pragma once

#include "schemagen/FieldTables.h"
#include "server/framework/FieldTableEntry.h"
