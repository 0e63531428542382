/*
 * Adds the bits JournalBook finds for a journal slip to `status`; an unknown id gives a failed
 * HRESULT and leaves `status` unchanged.
 */
#include "platform/components/journal/JournalStatusComponent.h"

#include "platform/components/journal/JournalBook.h"

namespace components {

HRESULT JournalStatusComponent::GetJournalStatus(const std::string& /*text*/, int32_t dfhId,
                                                 int32_t& status) {
  return ComponentCall::Run(kInfo, IJournalStatus::kIid, [&] {
    status |= JournalBook::Status(dfhId);
    return com::S_OK;
  });
}

}  // namespace components
