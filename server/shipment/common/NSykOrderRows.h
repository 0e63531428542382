// The order-received slip a shipment call books, as stored, kept for the call
// (regist/NSykRegistOrderBook.h reads and keeps it): its header and its lines read once, not by
// every step that looks at them.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvnsykregist {

struct OrderRows {
  int32_t orderId = 0;
  ado::RecordsetPtr header;  // NJuch of kind 80, one row or none; null: not read
  ado::RecordsetPtr lines;   // its NJucd rows in NJucdEda order; null: not read
  // The lines are (to be) read with only the columns a shipment's insert uses while it changes
  // nothing on them but what it shipped (regist/NSykRegistOrderBook.h).
  bool narrowLines = false;
};

}  // namespace nuvnsykregist
