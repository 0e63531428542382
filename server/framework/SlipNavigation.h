// Moving between the stored slips of a kind through a slip table's navigation: the order,
// shipment and arrangement tables each serve the same three methods (IOrderSlipNavigation,
// IShipmentSlipNavigation, IArrangementSlipNavigation), which the slip readers ask with their open
// settings 3, 3, 1. What the answered rows mean (which id column, how an empty answer reads) is
// the reader's: each module reads them as its own method says.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "server/framework/ComFailure.h"

namespace framework {

template <class Navigation>
class SlipNavigation {
 public:
  SlipNavigation(com::ComPtr<Navigation> navigation, const std::string& userContext)
      : navigation_(std::move(navigation)), userContext_(userContext) {}

  // The rows the component answers (the caller's); a failing call is raised as its COM error.
  // The last slip of `kind`.
  ado::RecordsetPtr Last(int16_t kind) const {
    ado::RecordsetPtr rows;
    CheckComResult(navigation_->GetLastSlip(userContext_, kind, 3, 3, 1, rows));
    return rows;
  }
  // The nearest slip of `kind` before (after) the slip of the condition row that meets its
  // conditions; `conditions` is passed on as it is.
  ado::RecordsetPtr Previous(int16_t kind, ado::Recordset* conditions) const {
    ado::RecordsetPtr rows;
    CheckComResult(navigation_->GetPreviousSlip(userContext_, kind, conditions, 3, 3, 1, rows));
    return rows;
  }
  ado::RecordsetPtr Next(int16_t kind, ado::Recordset* conditions) const {
    ado::RecordsetPtr rows;
    CheckComResult(navigation_->GetNextSlip(userContext_, kind, conditions, 3, 3, 1, rows));
    return rows;
  }

 private:
  com::ComPtr<Navigation> navigation_;
  const std::string& userContext_;
};

}  // namespace framework
