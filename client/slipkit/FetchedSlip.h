// A stored slip as a slip front answers it: the server's rights and status words for it, and its
// header row and detail rows; either recordset may be null (no such row).
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace slipkit {

struct FetchedSlip {
  int32_t rights = 0;
  int32_t status = 0;
  ado::RecordsetPtr header;
  ado::RecordsetPtr detail;
};

}  // namespace slipkit
