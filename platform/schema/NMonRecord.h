// One row of the monthly totals table NMon, as the monthly totals server accumulates it
// (ReadNMonRecord from a row, AppendNMonRecord as a new row). Amounts are currency; the update
// time is an OLE date, 0 in every record the server makes. The struct is generated from the
// table's data (platform/database/schema/totals.schema).
#pragma once

#include "schemagen/records/totals.h"
