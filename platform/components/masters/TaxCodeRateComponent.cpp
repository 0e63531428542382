/*
 * Answers the TaxRate rows of one tax code at a date, by filling a QueryConditions object and
 * opening it on the thread's session. The conditions and the order must be set before Open.
 */
#include "platform/components/masters/TaxCodeRateComponent.h"

#include "platform/components/query/QueryConditions.h"
#include "platform/components/query/Stamp.h"
#include "platform/database/Database.h"

namespace components {

HRESULT TaxCodeRateComponent::GetTaxCodeRate(const std::string& taxCode,
                                             const std::string& /*text*/, int32_t, int32_t date,
                                             int32_t, int32_t, int32_t, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ITaxCodeRate::kIid, [&] {
    const auto query =
        com::MakeObject<QueryConditions>(kInfo, QuerySource::ForTable("TaxRate"), false);
    ComponentCall::Check(query->Equal("TaxRateCode", com::Variant(taxCode)));
    // A date of 0 or less stands for today.
    ComponentCall::Check(query->SetReferenceDate(date > 0 ? date : Stamp::Today()));
    // With the latest start first, a caller that reads just the first row gets the newest period.
    ComponentCall::Check(query->SortBy("TaxRateStartDate DESC"));
    rows = query->Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

}  // namespace components
