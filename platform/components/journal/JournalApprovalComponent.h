// Approving a journal slip and withdrawing its approval (JournalBook.h).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/JournalInterfaces.h"

namespace components {

// Holds no state of its own: Approve writes through JournalBook on the calling thread's session,
// and an unknown journal slip comes back as a failed HRESULT rather than an exception.
class JournalApprovalComponent : public com::Object<JournalApprovalComponent, IJournalApproval> {
 public:
  static constexpr ComponentInfo kInfo{kClsidJournalApprovalComponent, "JournalApprovalComponent"};

  HRESULT Approve(const std::string& text, int16_t approve, int32_t dfhId, const std::string& user,
                  int16_t conditionClass) override;
};

}  // namespace components
