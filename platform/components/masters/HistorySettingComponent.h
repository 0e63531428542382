// The code lengths of the master codes per class and group code (master query 70, HHistory),
// valid at a reference date. Data only: the master query interface does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/MasterQueries.h"

namespace components {

class HistorySettingComponent
    : public com::Object<HistorySettingComponent, MasterQueries<HistorySettingComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidHistorySettingComponent, "HistorySettingComponent"};
  static constexpr MasterQuerySpec kQueries[] = {{kQueryCodeLengths, "HHistory"}};
};

}  // namespace components
