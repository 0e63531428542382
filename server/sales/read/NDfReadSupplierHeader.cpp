#include "server/sales/read/NDfReadSupplierHeader.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadHeaderParts.h"
#include "server/sales/read/NDfReadPartnerHeader.h"

namespace nuvndfregist {
namespace {

using com::Variant;

constexpr int16_t kPurchaseSlip = 10;

class SupplierHeaderReader : public PartnerHeaderReader {
 public:
  // The customer lookup, for a purchase's destination, is created after the frame's components.
  SupplierHeaderReader(ReadCall& call, int16_t kind, int16_t mode)
      : PartnerHeaderReader(call, kSupplierParty, kind, mode),
        customers_(framework::kCustomerSide, call.errorText) {}

 private:
  // A supplier-side slip keeps no shipment link.
  void WriteLinkedSlips(ado::Recordset& result, const ado::Recordset& stored) override {
    CopyColumn(result, stored, "NDfhNMithID");
    const int32_t source = LongValue(stored, "NDfhNMithID");
    int32_t number = 0;
    if (kind_ == kPurchaseSlip) {
      number = ArrangementSlipNumber(call_, source);
    } else if (kind_ == 20) {
      number = SalesSideSlipNumber(call_, source);
    }
    result.SetValue("NDfhNMithDenno", Variant(number));

    CopyColumn(result, stored, "NDfhNJuchID");
    result.SetValue("NDfhNJuchDenno",
                    Variant(OrderSlipNumber(call_, LongValue(stored, "NDfhNJuchID"))));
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
  SupplierHeaderReader reader(call, kind, mode);
  reader.ReadAll(result, stored);
  return com::S_OK;
}

}  // namespace nuvndfregist
