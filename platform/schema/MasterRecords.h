// The master records the schema library fills from the current row of a master recordset: the
// ids the monthly totals expansion follows from a partner or product to its classifications,
// employee, department and billing partner (CustomerRecord, SupplierRecord, ProductRecord,
// EntryEmployeeRecord), and a product's version as the arrangement server takes it
// (ArrangementProductRecord). All ids are 32-bit; a column the row lacks leaves 0. The structs are
// generated from the masters' data (platform/database/schema/masters.schema), each holding the
// columns marked for it.
#pragma once

#include "schemagen/records/masters.h"
