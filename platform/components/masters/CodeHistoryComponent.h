// The code-length settings of the master codes (master query 70, HHistory), by class and group
// code. The settings keep no validity period: a reference date cannot be set on its query.
// Data only: the master query interface does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/MasterQueries.h"

namespace components {

class CodeHistoryComponent
    : public com::Object<CodeHistoryComponent, MasterQueries<CodeHistoryComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidCodeHistoryComponent, "CodeHistoryComponent"};
  static constexpr MasterQuerySpec kQueries[] = {{kQueryCodeHistory, "HHistory"}};
};

}  // namespace components
