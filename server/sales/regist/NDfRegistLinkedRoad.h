// The road a saved, replaced or deleted slip's quantities take to the slip it was made from, as
// the linked-balance drivers open and close it. A sales slip made from a shipment that is still
// stored goes through that shipment (and, behind it, the shipment's order) under the shipment
// screen's lock ("J9460T"); any other slip goes to its order received (a sales slip, "J5240T")
// or purchase order (any other kind, "P5240T") under that screen's lock. The order backlog of
// the order entered, and a purchase order's arrangement figures, are read on entering and moved
// on leaving; the lock is released on leaving and on every other exit.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/framework/OrderBacklog.h"
#include "server/framework/ProgramLock.h"
#include "server/sales/regist/NDfRegistArrangementFigures.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

class LinkedRoad {
 public:
  // `shipmentLink`: the slip's NDfhNSykhID (0: none); only a sales slip goes through one.
  LinkedRoad(const RegistCall& call, int16_t slipKind, int32_t shipmentLink);
  LinkedRoad(const LinkedRoad&) = delete;
  LinkedRoad& operator=(const LinkedRoad&) = delete;

  // Whether the slip's road runs through its shipment.
  bool ThroughShipment() const { return shipmentId_ != 0; }
  int32_t ShipmentId() const { return shipmentId_; }
  // The order the shipment was made from.
  int32_t ShipmentOrder() const { return shipmentOrder_; }

  // The shipment's empty header and line layouts, which the shipment steps fill.
  struct ShipmentRows {
    ado::RecordsetPtr header;
    ado::RecordsetPtr lines;
  };
  // Takes the shipment screen's lock and reads the backlog of the shipment's order.
  ShipmentRows EnterShipment();
  // The order slip kind the slip's lines go back to (80 for a sales slip, else 85) and an empty
  // order header layout, which the order steps fill.
  struct OrderRows {
    int16_t kind = 0;
    ado::RecordsetPtr header;
  };
  // Takes the order screen's lock and reads the backlog (and arrangement figures) of `orderId`.
  OrderRows EnterOrder(int32_t orderId);
  // Moves the backlog (and arrangement figures) of the order entered and releases the lock.
  void Leave(std::string_view programClass, int16_t vendorType);

 private:
  void Lock(std::string_view lockId);

  const RegistCall& call_;
  framework::CProgramLock lock_;
  int16_t slipKind_ = 0;
  int32_t shipmentOrder_ = 0;
  int32_t shipmentId_ = 0;
  framework::OrderBacklog backlog_;
  ArrangementFigures arrangement_;  // of a purchase order entered (not through a shipment)
  int32_t enteredOrder_ = 0;
  bool purchaseOrder_ = false;
};

}  // namespace nuvndfregist::regist
