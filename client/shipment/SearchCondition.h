// The condition the shipment screen moves between stored slips by: the screen's condition record
// turned into the one-row condition recordset (layout "NSykhID") that the shipment server reads
// in GetNSykhPrevID and GetNSykhNextID. A field that is 0 or empty sets no condition and is not
// sent; the column then keeps what the empty layout gives a new row.
#pragma once

#include <cstdint>
#include <string>

#include "client/slipkit/SearchCondition.h"

namespace j9460 {

using ShipmentSearchCondition = slipkit::SearchCondition;

// The condition of the previous and next commands and of the search, with the condition last
// sent kept so that the next step starts from it.
class SlipNavigation {
 public:
  // The slip id that asks the server for the newest slip.
  static constexpr int32_t kNewestSlipId = 2147483647;

  // A new row of `condition` in `rows` (a recordset of layout "NSykhID"), then `condition`
  // becomes the last condition. A failing put or update throws com::ComError, and the last
  // condition stays as it was.
  void BuildSearchCondition(ado::Recordset& rows, const ShipmentSearchCondition& condition);

  // The row of the previous or next command. With a stored slip on screen (`slipId` not 0): the
  // last condition moved to that slip, with the clerk's own id as input user when the last
  // condition was the plain one and `ownSlipsOnly` is set (else none); a condition from the
  // search keeps its input user. With a new slip: the plain condition from the newest slip.
  void BuildStepCondition(ado::Recordset& rows, int32_t slipId, bool ownSlipsOnly,
                          const std::u16string& loginUser);
  // After a search found a slip: the steps keep the search's condition.
  void MarkSearched() { plainNavigation_ = false; }
  // A new slip: the next step starts from the plain condition again.
  void Reset() {
    last_ = {};
    plainNavigation_ = true;
  }

  const ShipmentSearchCondition& lastCondition() const { return last_; }
  bool plainNavigation() const { return plainNavigation_; }

 private:
  ShipmentSearchCondition last_;
  bool plainNavigation_ = true;
};

}  // namespace j9460
