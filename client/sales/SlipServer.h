// What the sales slip screen asks the sales slip front about stored slips: a slip with its
// rights and status words, its customer, the record locks of a slip being edited, and the old
// id of the neighbouring slip under the search conditions. Each call makes its own front;
// failures are raised as com::ComError for the document to report.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"

namespace j6360 {

struct FetchedSlip {
  int32_t rights = 0;
  int32_t status = 0;
  int32_t journal = 0;
  ado::RecordsetPtr header;
  ado::RecordsetPtr detail;
};

// The answer of a lock request: code 0 all held (their numbers), 1 the order-received slip held
// elsewhere, 2 the sales slip held elsewhere (the holder's lock numbers).
struct SlipLocks {
  int32_t code = 0;
  int32_t order = 0;
  int32_t slip = 0;
  int32_t slip2 = 0;
  int32_t heldOrder = 0;
  int32_t heldSlip = 0;
};

class SlipServer {
 public:
  // The slip by old id (id 0) or by id (old id 0).
  static FetchedSlip Fetch(int32_t oldId, int32_t id);
  // The customer's settings valid on `date`.
  static ado::RecordsetPtr Customer(int32_t customerOldId, int16_t employeeSelector,
                                    int16_t departmentSelector, int32_t date);
  static SlipLocks Lock(int32_t orderId, int32_t slipId, int32_t journalId, int32_t journalId2,
                        const std::string& computerName);
  // The slip before or after the condition's starting slip, 0 when none.
  static int32_t NeighbourOldId(bool previous, ado::Recordset& condition);
};

}  // namespace j6360
