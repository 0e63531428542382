// Closing (cancelling the rest of) an approved order slip and withdrawing the close: the closer
// is the caller, with the closing right for the slip's side. A close reverts the open quantities
// from the stock table; its withdrawal restores the lines' remainders and applies them again. A
// failing stock update fails the close. Refusals come back in the business result recordset.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/Variant.h"
#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

struct BusinessAnswer;

struct CloseRequest {
  int16_t slipKind = 0;  // as the client sent it; 86 is closed as 85
  bool close = true;     // false: withdraw the close
  int32_t slipId = 0;
  const com::Variant* updateTime = nullptr;
  std::string_view userId;
  std::string_view callerName;
  std::string_view programClass;
  int16_t vendorType = 0;
};

void CloseSlip(const OrderCall& call, const CloseRequest& request, BusinessAnswer& answer);

}  // namespace nuvnjucregist::regist
