// The company settings row (master query 19, CompLast): one row, read without conditions.
// Data only: the master query interface does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/MasterQueries.h"

namespace components {

class CompanySettingsComponent
    : public com::Object<CompanySettingsComponent, MasterQueries<CompanySettingsComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidCompanySettingsComponent, "CompanySettingsComponent"};
  static constexpr MasterQuerySpec kQueries[] = {{kQueryCompanySettings, "CompLast"}};
};

}  // namespace components
