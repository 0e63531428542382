/*
 * Reads a party's stored statements and balances, newest first. Both methods take one path: clear
 * the output, check the side inside ComponentCall::Run, then build a query on the catalogue's
 * table and open it on the thread's session.
 */
#include "platform/components/company/BillingStatementComponent.h"

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableQuery.h"

namespace components {
namespace {

// Accepts 0 and 2 and throws E_INVALIDARG for the rest, 1 included, so a wrong side is an error
// and not an empty answer.
void CheckSide(int16_t side) {
  if (side != 0 && side != 2)
    ThrowFailure(com::E_INVALIDARG, "Unknown statement side " + std::to_string(side));
}

}  // namespace

HRESULT BillingStatementComponent::GetStatements(int16_t side, int32_t partnerOldId,
                                                 ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IBillingStatement::kIid, [&] {
    CheckSide(side);
    database::TableQuery statements(database::SchemaCatalogue::Instance().Table("NSst"));
    statements.Where("NSstDkbn", com::Variant(side))
        .Where("NSstMstOldID", com::Variant(partnerOldId))
        .OrderBy("NSstTo", true);
    rows = statements.Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

HRESULT BillingStatementComponent::GetBalances(int16_t side, int32_t partnerOldId, int32_t date,
                                               ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IBillingStatement::kIid, [&] {
    CheckSide(side);
    using Op = database::TableQuery::Op;
    database::TableQuery balances(database::SchemaCatalogue::Instance().Table("NZan"));
    // The date is an inclusive upper limit without a lower one: of balances dated 10, 20 and 30,
    // asking at 20 gives 20, then 10.
    balances.Where("NZanDkbn", com::Variant(side))
        .Where("NZanMstOldID", com::Variant(partnerOldId))
        .Where("NZanDate", Op::LessOrEqual, com::Variant(date))
        .OrderBy("NZanDate", true);
    rows = balances.Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

}  // namespace components
