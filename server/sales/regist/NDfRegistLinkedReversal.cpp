// A deleted or replaced slip's quantities leave its linked slip.
//
// A sales slip made from a shipment that is still stored gives its quantities back to the
// shipment lines (in transit again) and, through them, to the order the shipment came from
// (shipped, not yet sold again), under the shipment screen's lock. Any other slip gives them
// back to its order received (sales) or purchase order (any other kind) under that screen's
// lock, and the order backlog they reopen returns to the order kind's balance. What the slip
// changed on the order beyond what it sold (NDfRegistOrderImages.h) is put back as it was.
#include "server/sales/regist/NDfRegistLinkedReversal.h"

#include "platform/schema/EmptyLayouts.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLinkedBalances.h"
#include "server/sales/regist/NDfRegistLinkedRoad.h"
#include "server/sales/regist/NDfRegistOrderImages.h"
#include "server/sales/regist/NDfRegistOrderLinks.h"
#include "server/sales/regist/NDfRegistRowWrites.h"
#include "server/sales/regist/NDfRegistShipmentLinks.h"
#include "server/sales/regist/NDfRegistStockBalance.h"

namespace nuvndfregist::regist {

com::HRESULT LockLinkedPrograms(const RegistCall& call, int16_t slipKind, int32_t slipId,
                                int32_t orderId, int32_t shipmentId, std::string_view programClass,
                                int16_t vendorType) {
  LinkedRoad road(call, slipKind, shipmentId);
  if (road.ThroughShipment()) {
    const LinkedRoad::ShipmentRows shipment = road.EnterShipment();
    RevertShipmentLines(call, kShipmentSlip, road.ShipmentId(), slipId, programClass, vendorType,
                        *shipment.lines);
    UpdateShipmentSlip(call, kShipmentSlip, programClass, vendorType, road.ShipmentId(),
                       *shipment.header);
    // The order follows the slip's own lines: they name both the order line and the shipment
    // line whose quantity goes back to shipped-unsold.
    const ado::RecordsetPtr stored = ReadStoredSlipLines(call, slipId);
    UpdateOrderBalance(call, road.ShipmentOrder(), *stored, programClass, vendorType, true, false);
    road.Leave(programClass, vendorType);
    return com::S_OK;
  }

  const auto [orderKind, orderHeader] = road.EnterOrder(orderId);
  const ado::RecordsetPtr orderLines = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  bool givenBack = false;
  RevertOrderLines(call, orderKind, orderId, slipId, programClass, vendorType, *orderLines,
                   givenBack);
  // A raise given back moves the order's amounts, and its tax lines follow them before the
  // slip's images are put back: those the slip made go, those it replaced come back.
  const bool taxed = orderKind == kOrderReceivedSlip;
  if (givenBack && taxed)
    RewriteOrderTaxLines(call, orderId, programClass, vendorType);
  // What the slip changed on the order beyond what it sold goes back too; the totals follow, and
  // the tax lines where a raise moved on the way or a later slip's tax lines stand over what was
  // put back.
  const framework::RestoredImages restored = RestoreOrderImages(call, slipId);
  if (restored.remakeTaxLines && taxed)
    RewriteOrderTaxLines(call, orderId, programClass, vendorType);
  UpdateOrderSlip(call, orderKind, programClass, vendorType, restored.restored || givenBack ? 1 : 0,
                  orderId, *orderHeader);
  // The quantities given back are open on the order again: the road's leaving moves them back
  // into its backlog and arrangement figures.
  road.Leave(programClass, vendorType);
  return com::S_OK;
}

}  // namespace nuvndfregist::regist
