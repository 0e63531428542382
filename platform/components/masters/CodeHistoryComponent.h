// The code-length settings (master query 70, HHistory): how long the codes of a group are, by
// class and group code ("130" the employees). The settings carry no history of their own, so the
// query takes no reference date. Data only: the master query interface does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/MasterQueries.h"

namespace components {

class CodeHistoryComponent
    : public com::Object<CodeHistoryComponent, MasterQueries<CodeHistoryComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidCodeHistoryComponent, "CodeHistoryComponent"};
  static constexpr MasterQuerySpec kQueries[] = {{kQueryCodeLengths, "HHistory"}};
};

}  // namespace components
