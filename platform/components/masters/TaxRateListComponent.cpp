/*
 * Reads the whole TaxRate table, sorted by code and then by start date, so that the periods of one
 * code stand together in time order; no argument narrows the list.
 */
#include "platform/components/masters/TaxRateListComponent.h"

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableQuery.h"

namespace components {

HRESULT TaxRateListComponent::GetRateList(const std::string&, const std::string&, int32_t, int32_t,
                                          int32_t, int32_t, int32_t, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ITaxRateList::kIid, [&] {
    database::TableQuery codes(database::SchemaCatalogue::Instance().Table("TaxRate"));
    codes.OrderBy("TaxRateCode").OrderBy("TaxRateStartDate");
    rows = codes.Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

}  // namespace components
