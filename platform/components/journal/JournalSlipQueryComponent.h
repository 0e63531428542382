// Journal slip headers (master query 38, Dfh), by DfhID.
// Data only: the master query interface does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/MasterQueries.h"

namespace components {

class JournalSlipQueryComponent
    : public com::Object<JournalSlipQueryComponent, MasterQueries<JournalSlipQueryComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidJournalSlipQueryComponent,
                                       "JournalSlipQueryComponent"};
  static constexpr MasterQuerySpec kQueries[] = {{kQueryJournalSlips, "Dfh"}};
};

}  // namespace components
