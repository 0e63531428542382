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
  void WriteLinkedSlips(ado::Recordset& result, const ado::Recordset& stored) override {
    CopyColumn(result, stored, "NDfhNMithID");
    const int32_t source = LongValue(stored, "NDfhNMithID");
    int32_t sourceNumber = 0;
    if (kind_ == 50) {
      sourceNumber = EstimateSlipNumber(call_, source);
    } else if (kind_ == 30 || kind_ == 60) {
      sourceNumber = SalesSideSlipNumber(call_, source);
    }
    result.SetValue("NDfhNMithDenno", Variant(sourceNumber));

    CopyColumn(result, stored, "NDfhNJuchID");
    result.SetValue("NDfhNJuchDenno",
                    Variant(OrderSlipNumber(call_, LongValue(stored, "NDfhNJuchID"))));
    CopyColumn(result, stored, "NDfhNSykhID");
    result.SetValue("NDfhNSykhDenno",
                    Variant(ShipmentSlipNumber(call_, LongValue(stored, "NDfhNSykhID"))));
  }

  void WriteDirectDelivery(ado::Recordset& result, const ado::Recordset& stored,
                           int32_t date) override {
    const int32_t destinationOldId = LongValue(stored, "NDfhCykOldID");
    ado::RecordsetPtr destination =
        destinationOldId != 0 ? partners_.At(destinationOldId, date) : nullptr;
    if (!destination) {
      // No destination, or one that is not valid on the slip date: shown as none.
      SetText(result, "NDfhNTmsm3Tcd", "");
      SetText(result, "NDfhMatch3PersonLastName", "");
      SetText(result, "NDfhMatch3Person1stName", "");
      result.SetValue("NDfhNTmsm3DeliveryDays", Variant(int32_t{0}));
      return;
    }
    CopyMasterValue(result, "NDfhNTmsm3Tcd", *destination, "NTmsmTcd");
    CopyMasterValue(result, "NDfhMatch3PersonLastName", *destination, "NTmsmPersonLastName");
    CopyMasterValue(result, "NDfhMatch3Person1stName", *destination, "NTmsmPerson1stName");
    CopyMasterValue(result, "NDfhNTmsm3DeliveryDays", *destination, "NTmsmDeliveryDays");
  }
};

}  // namespace

com::HRESULT ReadCustomerHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& stored,
                                int16_t kind, int16_t mode) {
  CustomerHeaderReader reader(call, kind, mode);
  reader.ReadAll(result, stored);
  return com::S_OK;
}

}  // namespace nuvndfregist
