/*
 * Reads warehouses through MasterVersions as a part of the NEms table, by a list of ids and a date
 * range. The user context and the flag have no effect.
 */
#include "platform/components/masters/ClassificationCodeComponent.h"

#include "platform/components/masters/MasterVersions.h"

namespace components {

HRESULT ClassificationCodeComponent::ReadWarehouses(const std::string& /*userContext*/,
                                                    int32_t count, const int32_t* ids,
                                                    int32_t fromDate, int32_t toDate,
                                                    int32_t /*flag*/, ado::RecordsetPtr& rows) {
  // Cleared first, so a failed read cannot pass for an earlier answer.
  rows = nullptr;
  return ComponentCall::Run(kInfo, IWarehouseReader::kIid, [&] {
    // Warehouses are the classification codes of kind 1, class 41.
    rows = MasterVersions::Read(
        kInfo, "NEms", "NEmsOldID", count, ids, fromDate, toDate,
        {{"NEmsDkbn", com::Variant(int16_t{1})}, {"NEmsSkbn", com::Variant(int16_t{41})}});
    return com::S_OK;
  });
}

}  // namespace components
