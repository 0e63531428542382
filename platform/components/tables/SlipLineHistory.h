// A party's earlier lines of one product, for the previous prices a slip line shows: the lines of
// the party's current slips of one side, the latest slips first.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace components {

class SlipLineHistory {
 public:
  // Lines of kind `side` for `productOldId` on the current slips (condition class 0 or 1) of
  // kind `side` whose party NDfhLink1OldID is `partyOldId`, priced lines only (NDfKu 0, 1 or 9,
  // NDfMkbn 0 to 4: no tax or offset line): by slip date, then slip id,
  // descending, each slip's lines by number; at most `count`. The rows carry the NDf columns and
  // the slip's NDfhYmd1. E_INVALIDARG (thrown) for a negative count.
  static ado::RecordsetPtr Read(int16_t side, int32_t partyOldId, int32_t productOldId,
                                int32_t count);
};

}  // namespace components
