/*
 * Supplies the customer-side steps of the header reading that PartnerHeaderReader drives through
 * ReadAll. The overrides fill in what depends on the side: the source slip's number, the shipment
 * link and the delivery destination.
 */
#include "server/sales/read/NDfReadCustomerHeader.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadHeaderParts.h"
#include "server/sales/read/NDfReadPartnerHeader.h"

namespace nuvndfregist {
namespace {

using com::Variant;

class CustomerHeaderReader : public PartnerHeaderReader {
 public:
  CustomerHeaderReader(ReadCall& call, int16_t kind, int16_t mode)
      : PartnerHeaderReader(call, kCustomerParty, kind, mode) {}

 private:
  // The kind decides which slips sourceId is looked up among; kinds other than 30, 50 and 60 get 0
  // without a lookup.
  int32_t SourceSlipNumber(int32_t sourceId) override {
    if (kind_ == 50)
      return EstimateSlipNumber(call_, sourceId);
    if (kind_ == 30 || kind_ == 60)
      return SalesSideSlipNumber(call_, sourceId);
    return 0;
  }

  void WriteShipmentLink(ado::Recordset& result, const ado::Recordset& stored) override {
    CopyColumn(result, stored, "NDfhNSykhID");
    result.SetValue("NDfhNSykhDenno",
                    Variant(ShipmentSlipNumber(call_, LongValue(stored, "NDfhNSykhID"))));
  }

  // An id of 0 skips the lookup. Either way the destination columns are written, with a null
  // pointer standing for no destination.
  void WriteDirectDelivery(ado::Recordset& result, const ado::Recordset& stored,
                           int32_t date) override {
    const int32_t destinationOldId = LongValue(stored, "NDfhCykOldID");
    ado::RecordsetPtr destination =
        destinationOldId != 0 ? partners_.At(destinationOldId, date) : nullptr;
    // No destination, or one that is not valid on the slip date: shown as none.
    WriteDestinationColumns(result, destination.get());
  }
};

}  // namespace

com::HRESULT ReadCustomerHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& stored,
                                int16_t kind, int16_t mode) {
  // The reader is a temporary, so nothing it holds is carried over to another call.
  return CustomerHeaderReader(call, kind, mode).ReadAll(result, stored);
}

}  // namespace nuvndfregist
