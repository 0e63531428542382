/*
 * Answers questions about the company's settings and terms, with one catalogue table per method,
 * opened on the thread's session. Each method sets its output to null before ComponentCall::Run,
 * so a call that throws before its query has opened leaves null there and not the caller's earlier
 * recordset.
 */
#include "platform/components/company/CompanyDataComponent.h"

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableQuery.h"

namespace components {

HRESULT CompanyDataComponent::GetTerms(int32_t kind, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ICompanyData::kIid, [&] {
    // Tested before a query is built: kind 0 is the one kind with rows.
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

HRESULT CompanyDataComponent::GetCodeSettings(int32_t, int32_t classNumber,
                                              const std::string& group, int32_t date,
                                              ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ICompanyData::kIid, [&] {
    using Op = database::TableQuery::Op;
    database::TableQuery settings(database::SchemaCatalogue::Instance().Table("HHistory"));
    // The start day counts and the end day does not: a row from 100 to 200 matches 100 and 199 but
    // not 200, so a successor starting at 200 does not overlap it. If several rows match, the
    // latest start comes first.
    settings.Where("HHistoryClass", com::Variant(static_cast<int16_t>(classNumber)))
        .Where("HHistoryGroupCode", com::Variant(group))
        .Where("HHistoryStartDate", Op::LessOrEqual, com::Variant(date))
        .Where("HHistoryEndDate", Op::Greater, com::Variant(date))
        .OrderBy("HHistoryStartDate", true);
    rows = settings.Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

// The date is left unnamed and unused: the rows of SHistory come back for all periods, with no
// order requested.
HRESULT CompanyDataComponent::GetSoshikiSettings(int32_t, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ICompanyData::kIid, [&] {
    database::TableQuery settings(database::SchemaCatalogue::Instance().Table("SHistory"));
    rows = settings.Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

}  // namespace components
