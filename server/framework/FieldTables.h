// The field tables of the slip tables the servers write through the record writer:
//
//   getter               table   number  columns
//   GetNDfhFieldTable    NDfh    2005    60   sales slip headers (NDfhOldID left to the component)
//   GetNDfFieldTable     NDf     2004    79   sales slip lines
//   GetNJuchFieldTable   NJuch   2010    46   order-received slip headers
//   GetNJucdFieldTable   NJucd   2009    73   order-received slip lines
//   GetNSykhFieldTable   NSykh   2043    46   shipment slip headers
//
// Columns are in the tables' column order. In each, the id column is kFixed 0 on insert and
// kLeave on update, the update-time column kLeave both ways, every other column kCopy both ways.
#pragma once

#include "server/framework/FieldTableEntry.h"

namespace framework {

FieldTable GetNDfhFieldTable();
FieldTable GetNDfFieldTable();
FieldTable GetNJuchFieldTable();
FieldTable GetNJucdFieldTable();
FieldTable GetNSykhFieldTable();

}  // namespace framework
