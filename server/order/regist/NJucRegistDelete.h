// Deleting an order slip with its lines and taking its quantities out of the stock table. An
// approved or closed slip is deleted only when the caller switches that guard off; a slip that
// unreflected sales or purchase slips refer to never is.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

struct DeleteRequest {
  int32_t slipId = 0;
  int16_t slipKind = 0;  // as the client sent it; 86 is deleted as 85
  std::string_view programClass;
  int16_t vendorType = 0;
  bool ignoreApproval = false;
  bool ignoreClose = false;
};

void DeleteSlip(const OrderCall& call, const DeleteRequest& request);

}  // namespace nuvnjucregist::regist
