// The fixed slip records the schema library exchanges with the servers: one member per column of
// the table's row, named and typed as the column (smallint int16_t, int int32_t, money
// com::Currency, datetime double as an OLE date, nvarchar std::string in UTF-8). The structs are
// generated from the slip tables' data (platform/database/schema/slips.schema).
//
// A record stands for a row of the sales slip lines (NDfLineRecord), the sales slip headers
// (NDfhHeaderRecord), the order-received lines (OrderLineRecord) or the shipment slip lines
// (ShipmentLineRecord). A default-constructed record is the zeroed record: every number 0, every
// text empty.
//
// Texts are held whole. A text longer than its column (NDfMei holds 40 UTF-16 units) is refused
// with ADO_E_DATACONVERSION when the record is written into a row (AppendNDfRows), never cut.
#pragma once

#include "schemagen/records/slips.h"
