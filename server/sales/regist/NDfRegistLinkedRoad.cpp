/*
 * Brackets a linked slip's balance writes between one Enter call and Leave. The constructor
 * settles which road applies, entering takes the lock and reads the figures, and Leave moves the
 * figures of the order kept in `enteredOrder_`. Leave therefore needs an Enter call before it.
 */
#include "server/sales/regist/NDfRegistLinkedRoad.h"

#include "platform/schema/EmptyLayouts.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLinkedBalances.h"
#include "server/sales/regist/NDfRegistRowWrites.h"
#include "server/sales/regist/NDfRegistShipmentLinks.h"

namespace nuvndfregist::regist {

LinkedRoad::LinkedRoad(const RegistCall& call, int16_t slipKind, int32_t shipmentLink)
    : call_(call),
      slipKind_(slipKind),
      backlog_(call.userContext, call.errorText, NDFREG_E_CREATE_IF),
      arrangement_(call) {
  // Both ids stay 0 for any other kind or a link of 0. A sales slip whose lookup answers 0 takes
  // the order road too.
  if (slipKind == kSalesSlip && shipmentLink != 0)
    shipmentId_ = GetShipmentOrderID(call, shipmentLink, shipmentOrder_);
}

LinkedRoad::ShipmentRows LinkedRoad::EnterShipment() {
  Lock("J9460T");
  enteredOrder_ = shipmentOrder_;
  backlog_.Read(enteredOrder_);
  return {EmptyLayout(call_, nuvschema::MakeNSykhRecordset),
          EmptyLayout(call_, nuvschema::MakeNSykdRecordset)};
}

LinkedRoad::OrderRows LinkedRoad::EnterOrder(int32_t orderId) {
  Lock(slipKind_ == kSalesSlip ? "J5240T" : "P5240T");
  enteredOrder_ = orderId;
  backlog_.Read(enteredOrder_);
  // Kept for Leave; through a shipment it stays false, so no arrangement figures are moved.
  purchaseOrder_ = slipKind_ != kSalesSlip;
  if (purchaseOrder_)
    arrangement_.Read(enteredOrder_);
  return {slipKind_ == kSalesSlip ? kOrderReceivedSlip : kPurchaseOrderSlip,
          EmptyLayout(call_, nuvschema::MakeNJuchRecordset)};
}

void LinkedRoad::Leave(std::string_view programClass, int16_t vendorType) {
  // The moves come before the unlock, so they still happen under the screen's lock.
  backlog_.Move(enteredOrder_, programClass, vendorType);
  if (purchaseOrder_)
    arrangement_.Move(enteredOrder_);
  lock_.Unlock();
}

void LinkedRoad::Lock(std::string_view lockId) {
  LockLinkedProgram(call_, lock_, lockId);
}

}  // namespace nuvndfregist::regist
