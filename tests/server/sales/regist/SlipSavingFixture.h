// What the tests that save whole slips through the registering class share besides their site
// (SlipInsertDeleteFixture.h): the failure injector and the components whose writes the saving
// roads make, each of which a round trip fails in turn.
#pragma once

#include <vector>

#include "FailingFrom.h"
#include "SlipInsertDeleteFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "server/monthly/NuvNMonInterfaces.h"

namespace ndfregist_test {

// A component whose every write the roads make: where it lives and its class.
struct WritingComponent {
  const char* name;
  const char* module;
  com::CLSID clsid;
};

inline const std::vector<WritingComponent>& Writers() {
  static const std::vector<WritingComponent> writers = {
      {"slip tables", NUVO_COMPONENTS_MODULE_PATH, components::kClsidSalesSlipTableComponent},
      {"numbering", NUVO_COMPONENTS_MODULE_PATH, components::kClsidSlipNumberTableComponent},
      {"related data", NUVO_COMPONENTS_MODULE_PATH, components::kClsidRelatedDataComponent},
      {"stock", NUVO_COMPONENTS_MODULE_PATH, components::kClsidStockBalanceComponent},
      {"journal link", NUVO_COMPONENTS_MODULE_PATH, components::kClsidJournalLinkComponent},
      {"monthly totals server", NUVO_NMON_MODULE_PATH, nuvnmon::kClsidNUVONMonRegist},
      {"monthly totals table", NUVO_COMPONENTS_MODULE_PATH, components::kClsidNMonTableComponent},
  };
  return writers;
}

}  // namespace ndfregist_test
