// The condition dialog's form of each detail list (J6390 sales, P6390 purchase, P9470
// shipment): the period, the grouping and the separate lines, the three item ranges and the
// slip-class switches (the slip numbers on the shipment list), in the dialog's tab order.
#pragma once

#include <string_view>

#include "client/common/ConditionForm.h"

namespace j6390 {

nuvclient::ConditionForm DetailConditionForm(std::string_view programId);

}  // namespace j6390
