// Tax codes with their rates (master query 21, TaxRate) and the account items with their
// attribute and tax code (master query 23, Kmk, by history id and reference date).
// Data only: the master query interface does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/MasterQueries.h"

namespace components {

class TaxCodeMasterComponent
    : public com::Object<TaxCodeMasterComponent, MasterQueries<TaxCodeMasterComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidTaxCodeMasterComponent, "TaxCodeMasterComponent"};
  static constexpr MasterQuerySpec kQueries[] = {{kQueryTaxCodes, "TaxRate"},
                                                 {kQueryAccountItems, "Kmk"}};
};

}  // namespace components
