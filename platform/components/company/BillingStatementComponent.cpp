#include "platform/components/company/BillingStatementComponent.h"

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableQuery.h"

namespace components {

HRESULT BillingStatementComponent::GetStatements(int16_t side, int32_t partnerOldId,
                                                 ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IBillingStatement::kIid, [&] {
    if (side != 0 && side != 2)
      ThrowFailure(com::E_INVALIDARG, "Unknown statement side " + std::to_string(side));
    database::TableQuery statements(database::SchemaCatalogue::Instance().Table("NSst"));
    statements.Where("NSstDkbn", com::Variant(side))
        .Where("NSstMstOldID", com::Variant(partnerOldId))
        .OrderBy("NSstTo", true);
    rows = statements.Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

}  // namespace components
