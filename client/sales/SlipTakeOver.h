// What the sales slip screen asks the servers when a slip is made from an earlier one: the state
// of the order-received or shipment slip it comes from, and the sales slip the sales slip server
// builds from the source. Each call makes its own front; failures are raised as com::ComError.
#pragma once

#include <cstdint>

#include "client/sales/SalesSlipRecords.h"
#include "platform/ado/Recordset.h"

namespace j6360 {

// The source slip as its own front reads it.
struct SourceState {
  bool found = false;          // the front answered a header row
  int16_t conditionClass = 0;  // 0: not reflected, cannot be taken over
  bool approved = false;       // a check date and a checking user
  bool closed = false;         // an order-received slip's close date, a shipment's end date
  int32_t orderId = 0;         // the order-received slip a shipment came from
  int16_t account = 0;         // an estimate's NMithKamoku: not 0, cannot be taken over
};

// The sales slip built from a source: nothing when the server answered S_FALSE.
struct BuiltSlip {
  bool built = false;
  int32_t result = 0;  // NDfhResult: 0 built, 1 nothing to take over, 2 shipped after the sale
  ado::RecordsetPtr header;
  ado::RecordsetPtr detail;
};

class SlipTakeOver {
 public:
  static SourceState OrderSlip(int32_t orderId);
  static SourceState ShipmentSlip(int32_t shipmentId);
  static SourceState EstimateSlip(int32_t estimateId);
  // The slip built from source kind `kind` (80 order-received, 25 shipment, 90 estimate), named
  // by `number` or, with 0, by the link ids of `header`.
  // Whether source slip `id` of kind 80 or 25 is still there, and whether the lines taken over
  // from these sources may be deleted.
  static bool SourceExists(int16_t kind, int32_t id);
  static bool RowsDeletable(int32_t orderId, int32_t shipmentId);
  static BuiltSlip Build(int16_t kind, int32_t number, const SalesSlipHeader& header);
};

}  // namespace j6360
