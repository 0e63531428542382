// One row of the tax code master (master query 21 of the tax code component), as the schema
// library copies it (FillTaxCodeRecords) and the tax code lookup searches it (TaxCodeKind):
// nuvtools::TaxCodeRecord, every column of the tax code table TaxRate but its id. The struct and
// the meaning of each field are generated from the table's data
// (platform/database/schema/company.schema). A column the master rows lack leaves its field zero
// or empty.
#pragma once

#include "schemagen/records/company.h"
