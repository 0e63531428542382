/*
 * Reads Kake rows at one date for a side, a partner and a rate group, which go to
 * MasterVersions::ReadAt as column and value pairs; `text` has no effect on the answer.
 */
#include "platform/components/masters/RateMasterComponent.h"

#include "platform/components/masters/MasterVersions.h"

namespace components {

HRESULT RateMasterComponent::ReadRates(int16_t side, int32_t partnerOldId, int32_t groupOldId,
                                       int32_t date, const std::string& /*text*/,
                                       ado::RecordsetPtr& rows) {
  // A read that throws never reaches the assignment below, so the caller then gets null.
  rows = nullptr;
  return ComponentCall::Run(kInfo, IRateMasterReader::kIid, [&] {
    rows = MasterVersions::ReadAt(kInfo, "Kake",
                                  {{"KakeDkbn", com::Variant(side)},
                                   {"KakeNTmsmOldID", com::Variant(partnerOldId)},
                                   {"KakeKakeGroupOldID", com::Variant(groupOldId)}},
                                  date, "KakeOldID");
    return com::S_OK;
  });
}

}  // namespace components
