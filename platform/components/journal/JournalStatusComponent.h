// The status of a journal slip (JournalBook.h).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/JournalInterfaces.h"

namespace components {

class JournalStatusComponent : public com::Object<JournalStatusComponent, IJournalStatus> {
 public:
  static constexpr ComponentInfo kInfo{kClsidJournalStatusComponent, "JournalStatusComponent"};

  // `status` is input as well as output: the bits are ORed into what the caller passes, so it must
  // be set beforehand, to 0 for the journal's bits alone.
  HRESULT GetJournalStatus(const std::string& text, int32_t dfhId, int32_t& status) override;
};

}  // namespace components
