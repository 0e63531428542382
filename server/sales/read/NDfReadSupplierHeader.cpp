#include "server/sales/read/NDfReadSupplierHeader.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadHeaderParts.h"
#include "server/sales/read/NDfReadPartnerHeader.h"

namespace nuvndfregist {
namespace {

using com::Variant;

class SupplierHeaderReader : public PartnerHeaderReader {
 public:
  // The customer lookup, for a purchase's destination, is created after the frame's components.
  SupplierHeaderReader(ReadCall& call, int16_t kind, int16_t mode)
      : PartnerHeaderReader(call, kSupplierParty, kind, mode),
        customers_(framework::kCustomerSide, call.errorText) {}

 private:
  int32_t SourceSlipNumber(int32_t sourceId) override {
    if (kind_ == kPurchaseSlip)
      return ArrangementSlipNumber(call_, sourceId);
    if (kind_ == 20)
      return SalesSideSlipNumber(call_, sourceId);
    return 0;
  }

  // A supplier-side slip keeps no shipment link.
  void WriteShipmentLink(ado::Recordset& result, const ado::Recordset& /*stored*/) override {
    result.SetValue("NDfhNSykhID", Variant(int32_t{0}));
    result.SetValue("NDfhNSykhDenno", Variant(int32_t{0}));
  }

  // A purchase shows the destination its order delivers to, as that order's date knew it.
  void WriteDirectDelivery(ado::Recordset& result, const ado::Recordset& stored,
                           int32_t /*date*/) override {
    result.SetValue("NDfhNTmsmDeliveryDays", Variant(int32_t{0}));
    result.SetValue("NDfhNTmsm3DeliveryDays", Variant(int32_t{0}));
    SetText(result, "NDfhNTmsm3Tcd", "");
    SetText(result, "NDfhMatch3PersonLastName", "");
    SetText(result, "NDfhMatch3Person1stName", "");
    if (kind_ == kPurchaseSlip)
      WriteOrderDestination(call_, customers_, result, LongValue(stored, "NDfhNJuchID"));
  }

  PartnerLookup customers_;
};

}  // namespace

com::HRESULT ReadSupplierHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& stored,
                                int16_t kind, int16_t mode) {
  return SupplierHeaderReader(call, kind, mode).ReadAll(result, stored);
}

}  // namespace nuvndfregist
