/*
 * Passes an approval call on to JournalBook, where any nonzero `approve` approves and 0 withdraws;
 * the text and the condition class play no part.
 */
#include "platform/components/journal/JournalApprovalComponent.h"

#include "platform/components/journal/JournalBook.h"

namespace components {

HRESULT JournalApprovalComponent::Approve(const std::string& /*text*/, int16_t approve,
                                          int32_t dfhId, const std::string& user,
                                          int16_t /*conditionClass*/) {
  return ComponentCall::Run(kInfo, IJournalApproval::kIid, [&] {
    JournalBook::Approve(dfhId, approve != 0, user);
    return com::S_OK;
  });
}

}  // namespace components
