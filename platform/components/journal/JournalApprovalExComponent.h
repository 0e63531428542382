// Approving a journal slip with the caller's stamps, failing or answering a business result
// (JournalBook.h).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/JournalInterfaces.h"

namespace components {

// Of the arguments only `approve`, `dfhId` and `user` reach the journal; the computer name,
// program class and vendor type are accepted but not stored by an approval.
class JournalApprovalExComponent
    : public com::Object<JournalApprovalExComponent, IJournalApprovalEx> {
 public:
  static constexpr ComponentInfo kInfo{kClsidJournalApprovalExComponent,
                                       "JournalApprovalExComponent"};

  HRESULT Approve(const std::string& text, int16_t approve, int32_t dfhId, const std::string& user,
                  int16_t conditionClass, const std::string& computerName,
                  const std::string& programClass, int16_t vendorType) override;
  // The returned HRESULT tells whether an answer could be built, not whether the approval
  // succeeded. For an unknown `dfhId` it is S_OK while the HResult column holds E_FAIL, so callers
  // must check the row.
  HRESULT ApproveWithResult(const std::string& text, int16_t approve, int32_t dfhId,
                            const std::string& user, int16_t conditionClass,
                            const std::string& computerName, const std::string& programClass,
                            int16_t vendorType, ado::RecordsetPtr& result) override;
};

}  // namespace components
