/*
 * Reads the agreed prices of one partner and product that hold at a date.
 */
#include "platform/components/masters/PriceMasterComponent.h"

#include "platform/components/masters/MasterVersions.h"

namespace components {

HRESULT PriceMasterComponent::ReadPrices(int16_t side, int32_t partnerOldId, int32_t productOldId,
                                         int32_t date, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IPriceMasterReader::kIid, [&] {
    // All three keys must match, and side is compared with NPmsDkbn, so prices of another side
    // stay out. No agreed price gives an empty recordset.
    rows = MasterVersions::ReadAt(kInfo, "NPms",
                                  {{"NPmsDkbn", com::Variant(side)},
                                   {"NPmsNTmsmOldID", com::Variant(partnerOldId)},
                                   {"NPmsNSmsmOldID", com::Variant(productOldId)}},
                                  date, "NPmsOldID");
    return com::S_OK;
  });
}

}  // namespace components
