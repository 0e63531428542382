#include "platform/components/company/CompanyDataComponent.h"

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableQuery.h"

namespace components {

HRESULT CompanyDataComponent::GetTerms(int32_t kind, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ICompanyData::kIid, [&] {
    if (kind != 0)
      ThrowFailure(com::E_INVALIDARG, "No term rows of kind " + std::to_string(kind));
    database::TableQuery terms(database::SchemaCatalogue::Instance().Table("CompTerm"));
    terms.OrderBy("CompTermStartDate");
    rows = terms.Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

HRESULT CompanyDataComponent::GetCompanySettings(ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ICompanyData::kIid, [&] {
    database::TableQuery settings(database::SchemaCatalogue::Instance().Table("CompLast"));
    rows = settings.Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

}  // namespace components
