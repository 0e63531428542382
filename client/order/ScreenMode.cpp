#include "client/order/ScreenMode.h"

#include <atomic>

#include "platform/com/Text.h"

namespace j5240 {
namespace {

// The host asks for templates on its UI thread; the flag is read when a document is made.
std::atomic<bool> purchaseOrderCurrent{false};

}  // namespace

ScreenMode ScreenMode::Of(std::u16string_view programId) {
  if (programId == kPurchaseOrderId)
    return {kPurchaseOrderId, "発注伝票", 85, 20};
  return {kOrderReceivedId, "受注伝票", 80, 11};
}

std::string ScreenMode::programIdUtf8() const {
  return com::text::FromUtf16(programId);
}

void SetCurrentProgramId(std::u16string_view programId) {
  if (programId == kOrderReceivedId)
    purchaseOrderCurrent = false;
  else if (programId == kPurchaseOrderId)
    purchaseOrderCurrent = true;
}

std::u16string CurrentProgramId() {
  return purchaseOrderCurrent ? kPurchaseOrderId : kOrderReceivedId;
}

std::string ScreenMode::ChecklistTitle(bool captionOnly) const {
  if (captionOnly)
    return caption;
  return orderReceived() ? "受注伝票チェックリスト" : "発注伝票チェックリスト";
}

}  // namespace j5240
