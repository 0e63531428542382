#include "platform/components/tables/EstimateReaderComponent.h"

#include "platform/ado/Recordset.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"

namespace components {

HRESULT EstimateReaderComponent::GetEstimate(int32_t estimateId, int16_t kind, com::Variant* rights,
                                             com::Variant* status, com::Variant* header,
                                             com::Variant* details) {
  if (rights == nullptr || status == nullptr || header == nullptr || details == nullptr)
    return ComponentCall::Report(kInfo, kIid, com::E_POINTER, "No place for the estimate");
  *rights = *status = *header = *details = com::Variant();
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (kind != kEstimateKind)
      ThrowFailure(com::E_INVALIDARG, "Not the kind of an estimate slip");
    const auto& catalogue = database::SchemaCatalogue::Instance();
    auto session = database::Database::ThreadSession();
    database::TableQuery head(catalogue.Table("NMith"));
    head.Where("NMithID", com::Variant(estimateId));
    database::TableQuery lines(catalogue.Table("NMitd"));
    lines.Where("NMitdNMithID", com::Variant(estimateId)).OrderBy("NMitdEda");
    *header = head.Open(*session)->ToVariant();
    *details = lines.Open(*session)->ToVariant();
    return com::S_OK;
  });
}

}  // namespace components
