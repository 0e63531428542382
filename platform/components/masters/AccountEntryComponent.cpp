/*
 * Reads the account item entry settings through MasterVersions, as of one date. Target, target id,
 * kind and pattern are all passed as conditions; the code and the flag do not narrow the result.
 */
#include "platform/components/masters/AccountEntryComponent.h"

#include "platform/components/masters/MasterVersions.h"

namespace components {

HRESULT AccountEntryComponent::ReadEntries(int32_t /*reserved*/, int32_t target,
                                           const std::string& /*code*/, int32_t targetId,
                                           int32_t kind, int32_t pattern, int32_t /*flag*/,
                                           int32_t date, ado::RecordsetPtr& rows) {
  // Cleared first, so a failed read does not leave the caller holding an earlier recordset.
  rows = nullptr;
  return ComponentCall::Run(kInfo, IAccountEntryReader::kIid, [&] {
    rows = MasterVersions::ReadAt(kInfo, "HKKmkEntry",
                                  {{"HKKmkEntryTarget", com::Variant(target)},
                                   {"HKKmkEntryTargetID", com::Variant(targetId)},
                                   {"HKKmkEntryKind", com::Variant(kind)},
                                   {"HKKmkEntryPattern", com::Variant(pattern)}},
                                  date, "HKKmkEntryRealStartDate");
    return com::S_OK;
  });
}

}  // namespace components
