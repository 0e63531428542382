#include "client/detaillist/CompDataLoaders.h"

#include "client/detaillist/CompDataCache.h"
#include "client/detaillist/DetailValues.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/ui/UserProfile.h"

namespace j6390 {
namespace {

// A component's recordset answer: its failure thrown, no recordset refused.
void Check(com::HRESULT hr, const ado::RecordsetPtr& rows) {
  com::ThrowIfFailedWithInfo(hr);
  if (!rows)
    throw com::ComError(com::E_POINTER);
}

bool IsEmpty(ado::Recordset& rows) {
  return rows.IsBOF() && rows.IsEOF();
}

int32_t Long(ado::Recordset& rows, std::string_view column) {
  if (rows.FieldIndex(column) < 0)
    return 0;
  return FieldValue(rows, com::VT_I4, column).ToI4();
}

int16_t Short(ado::Recordset& rows, std::string_view column) {
  return static_cast<int16_t>(Long(rows, column));
}

CompRow WholeRow(ado::Recordset& rows) {
  CompRow row;
  for (int32_t f = 0; f < rows.FieldCount(); ++f)
    row.push_back(rows.GetValue(f));
  return row;
}

// The rows in ascending order of `sortColumn` (when the recordset has it), each through `keep`.
template <class Keep>
void EachRow(ado::Recordset& rows, std::string_view sortColumn, Keep keep) {
  if (IsEmpty(rows))
    return;
  // append, not +: GCC 12 takes the moved sum for an overrun (-Warray-bounds).
  if (!sortColumn.empty() && rows.FieldIndex(sortColumn) >= 0)
    rows.Sort(std::string(sortColumn).append(" ASC"));
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
    keep(rows);
}

}  // namespace

void CompDataLoader::Execute() {
  try {
    Load();
  } catch (const com::ComError& error) {
    cache_.SetErrorText(ErrorDescription(error));
  } catch (const std::bad_alloc&) {
    cache_.SetErrorText("メモリの確保に失敗しました。");
  }
}

void CompDataLoader::Load() {
  switch (kind_) {
    case CCompDataCache::kCompanies:
    case CCompDataCache::kCompanyLast:
    case CCompDataCache::kOwnCompany:
      LoadCompany();
      return;
    case CCompDataCache::kTerms:
    case CCompDataCache::kYears:
    case CCompDataCache::kCodeHistory:
    case CCompDataCache::kOrganisationHistory:
      LoadCompanyData();
      return;
    case CCompDataCache::kLock: {
      com::ComPtr<components::IUserIdentityLookup> users;
      com::ThrowIfFailedWithInfo(com::CreateInstance(components::kClsidUserIdentityLookup, users));
      if (!users)
        throw com::ComError(com::E_NOINTERFACE);
      int32_t flags = 0;
      com::ThrowIfFailedWithInfo(users->GetRights(ui::UserProfile::LoginUserId(), 1, "", flags));
      lockFlag = flags != 0 ? 1 : 0;
      return;
    }
    default:
      return;
  }
}

void CompDataLoader::LoadCompany() {
  com::ComPtr<components::ICompanyInfo> company = cache_.GetCompObject();
  if (!company)
    return;  // the error text is set already
  ado::RecordsetPtr result;
  if (kind_ == CCompDataCache::kOwnCompany) {
    Check(company->GetOwnCompany(0, 0, 0, "", result), result);
    EachRow(*result, "MyCompStartDate", [&](ado::Recordset& r) { rows.push_back(WholeRow(r)); });
    return;
  }
  Check(company->GetCompanyInfo(result), result);
  if (kind_ == CCompDataCache::kCompanies) {
    EachRow(*result, "CompLastStartDate", [&](ado::Recordset& r) { rows.push_back(WholeRow(r)); });
    return;
  }
  if (IsEmpty(*result))
    return;  // the record stays as it was
  result->MoveFirst();
  CompLastInfo last;
  last.valueA = Long(*result, "CompLastShimekiriDate");
  last.valueB = Short(*result, "CompLastUriageUchizeiTax");
  last.dateMode = Short(*result, "CompLastDateMode");
  last.valueD = Short(*result, "CompLastHasuuWayHanbai");
  last.earliestDate = Long(*result, "CompLastStartDate");
  companyLast = last;
}

void CompDataLoader::LoadCompanyData() {
  // The terms and code settings come from the company data component, one of the loader's own
  // for each run.
  com::ComPtr<components::ICompanyData> data;
  com::ThrowIfFailedWithInfo(com::CreateInstance(components::kClsidCompanyDataComponent, data));
  if (!data)
    throw com::ComError(com::E_NOINTERFACE);
  ado::RecordsetPtr result;
  if (kind_ == CCompDataCache::kTerms || kind_ == CCompDataCache::kYears) {
    Check(data->GetTerms(0, result), result);
    EachRow(*result, "CompTermStartDate", [&](ado::Recordset& r) {
      if (kind_ == CCompDataCache::kYears)
        rows.push_back(WholeRow(r));
      else
        terms.push_back({Long(r, "CompTermStartDate"), Long(r, "CompTermEndDate")});
    });
    return;
  }
  if (kind_ == CCompDataCache::kCodeHistory) {
    Check(data->GetCodeSettings(0, 0, "", 0, result), result);
    EachRow(*result, "HHistoryStartDate", [&](ado::Recordset& r) {
      if (Short(r, "HHistoryCodeLen") <= 0)
        return;
      codeHistory.push_back({Short(r, "HHistoryClass"),
                             FieldValue(r, com::VT_BSTR, "HHistoryGroupCode").ToText(),
                             Short(r, "HHistoryCodeLen"), Short(r, "HHistoryFillZero"),
                             Long(r, "HHistoryStartDate"), Long(r, "HHistoryEndDate")});
    });
    return;
  }
  Check(data->GetSoshikiSettings(0, result), result);
  EachRow(*result, "SHistoryStartDate", [&](ado::Recordset& r) {
    if (Short(r, "SHistorySoshikiCodeLen") <= 0)
      return;
    organisationHistory.push_back({Short(r, "SHistorySoshikiCodeLen"), Long(r, "SHistoryStartDate"),
                                   Long(r, "SHistoryEndDate")});
  });
}

}  // namespace j6390
