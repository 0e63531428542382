// One row of the monthly totals table NMon, as the monthly totals server accumulates it
// (ReadNMonRecord from a row, AppendNMonRecord as a new row). Amounts are currency; the update
// time is an OLE date, 0 in every record the server makes.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"

namespace nuvschema {

struct NMonRecord {
  int16_t NMonKkbn = 0;     // account kind
  int16_t NMonDkbn = 0;     // data kind
  int32_t NMonOldID = 0;    // master id of the data kind
  int32_t NMonOldID2 = 0;   // billing partner (data kind 10), else 0
  int32_t NMonYm = 0;       // year-month yyyymm
  com::Currency NMonXuris;  // quantity
  com::Currency NMonXurig;  // amount
  com::Currency NMonXuria;  // gross profit
  com::Currency NMonXurij;  // amount less inner tax
  com::Currency NMonXuriz;  // inner tax
  double NMonUpdateTime = 0.0;
};

}  // namespace nuvschema
