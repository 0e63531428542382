// Making, renewing and deleting the journal slips of sales-side slips (JournalBook.h).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/JournalInterfaces.h"

namespace components {

// Both calls pass the computer name, program class and vendor type on to JournalBook, which stores
// them in the journal header.
class JournalLinkComponent : public com::Object<JournalLinkComponent, IJournalLink> {
 public:
  static constexpr ComponentInfo kInfo{kClsidJournalLinkComponent, "JournalLinkComponent"};

  HRESULT DeleteJournalSlip(const std::string& text, int32_t dfhId, int16_t flag,
                            const std::string& computerName, const std::string& programClass,
                            int16_t vendorType) override;
  // `kind` must be 2 or 8 (E_INVALIDARG) and `header` not null (E_POINTER); `lines` is not used.
  // With kind 2 and both ids 0, `first` and `firstLines` hold a new journal slip and the second
  // pair stays null. A second journal slip is never made here, only renewed.
  HRESULT MakeJournalSlips(const std::string& text, int16_t kind, int32_t dfhId, int32_t dfhId2,
                           ado::Recordset* header, ado::Recordset* lines,
                           const std::string& computerName, const std::string& programClass,
                           int16_t vendorType, ado::RecordsetPtr& first,
                           ado::RecordsetPtr& firstLines, ado::RecordsetPtr& second,
                           ado::RecordsetPtr& secondLines) override;
};

}  // namespace components
