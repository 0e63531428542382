/*
 * Writes one line's sticky note through the order slip table component, under the kind the slip is
 * stored as. A failed result is raised by CheckComResult before the return, so a caller needs no
 * check of its own.
 */
#include "server/order/regist/NJucRegistNotes.h"

#include <string>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "server/framework/ComFailure.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::regist {

com::HRESULT SetStickyNote(const OrderCall& call, int32_t slipId, int16_t slipKind,
                           int16_t lineNumber, int16_t flag, std::string_view text,
                           std::string_view programClass) {
  const auto notes =
      call.Create<components::IOrderSlipNotes>(components::kClsidOrderSlipTableComponent);
  // A slip of the second purchase-order kind is stored as a purchase order, lines and all.
  const int16_t storedKind = slipKind == kPurchaseOrder2 ? kPurchaseOrderSlip : slipKind;
  // The component gets `storedKind`, not the caller's kind: 86 arrives as 85, while 80 and 85 pass
  // unchanged.
  const com::HRESULT hr = notes->SetStickyNote(call.userContext, storedKind, slipId, lineNumber,
                                               flag, std::string(text), std::string(programClass));
  framework::CheckComResult(hr);
  return hr;
}

}  // namespace nuvnjucregist::regist
