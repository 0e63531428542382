/*
 * Carries a slip's changes over to its journal slips. Deletion goes straight to JournalBook, while
 * MakeJournalSlips makes or renews a first journal slip, renews a second, and answers the rows of
 * both. An id of 0 stands for no journal slip. One transaction spans the writes and the reads that
 * follow them.
 */
#include "platform/components/journal/JournalLinkComponent.h"

#include <optional>

#include "platform/components/journal/JournalBook.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"

namespace components {

HRESULT JournalLinkComponent::DeleteJournalSlip(const std::string& /*text*/, int32_t dfhId,
                                                int16_t /*flag*/, const std::string& computerName,
                                                const std::string& programClass,
                                                int16_t vendorType) {
  return ComponentCall::Run(kInfo, IJournalLink::kIid, [&] {
    JournalBook::Delete(dfhId, {computerName, programClass, vendorType});
    return com::S_OK;
  });
}

HRESULT JournalLinkComponent::MakeJournalSlips(
    const std::string& /*text*/, int16_t kind, int32_t dfhId, int32_t dfhId2,
    ado::Recordset* header, ado::Recordset* /*lines*/, const std::string& computerName,
    const std::string& programClass, int16_t vendorType, ado::RecordsetPtr& first,
    ado::RecordsetPtr& firstLines, ado::RecordsetPtr& second, ado::RecordsetPtr& secondLines) {
  // Cleared before the argument checks, so a rejected call or an absent journal slip leaves null
  // here.
  first = nullptr;
  firstLines = nullptr;
  second = nullptr;
  secondLines = nullptr;
  return ComponentCall::Run(kInfo, IJournalLink::kIid, [&] {
    if (kind != 2 && kind != 8)
      ThrowFailure(com::E_INVALIDARG, "No journal making of kind " + std::to_string(kind));
    // Must come before the calls below, which dereference the pointer because JournalBook takes
    // the header by reference.
    if (header == nullptr)
      ThrowFailure(com::E_POINTER, "No slip header for the journal");
    const JournalBook::Stamps stamps{computerName, programClass, vendorType};
    // Both journal slips are written or neither: a failure renewing the second must not leave
    // the first made or renewed.
    auto session = database::Database::ThreadSession();
    database::Transaction transaction(*session);
    int32_t firstId = dfhId;
    std::optional<JournalBook::Made> made;
    // An existing first id is renewed for either kind. Without one, kind 8 makes nothing and
    // `firstId` stays 0, which also skips the answer further down.
    if (firstId != 0) {
      JournalBook::Renew(firstId, *header, stamps);
    } else if (kind == 2) {
      made = JournalBook::Make(*header, stamps);
      firstId = made->id;
    }
    if (dfhId2 != 0)
      JournalBook::Renew(dfhId2, *header, stamps);

    if (made) {
      // A new journal slip is answered as it was written, not read back: the slip's save
      // holds the write lock here.
      first = made->header;
      firstLines = made->lines;
    } else if (firstId != 0) {
      // A renewed journal slip has to be read: Renew returns no rows, and columns it does not
      // write, such as the check date, are found only in the table.
      first = JournalBook::Header(firstId);
      firstLines = JournalBook::Lines(firstId);
    }
    if (dfhId2 != 0) {
      second = JournalBook::Header(dfhId2);
      secondLines = JournalBook::Lines(dfhId2);
    }
    transaction.Commit();
    return com::S_OK;
  });
}

}  // namespace components
