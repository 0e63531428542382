/*
 * Fetches company data over COM on a worker thread and turns the recordset answers into plain
 * records. Execute is the thread's entry and wraps Load, which picks LoadCompany, LoadCompanyData
 * or the rights lookup by kind. The load functions share one path: CheckAnswer throws on a bad
 * answer, EachRow sorts and walks the rows, and a lambda copies what it needs into a result
 * member. Those members carry no lock, so they may be read only after the thread has ended; errors
 * travel separately, as text set in the cache.
 */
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
void CheckAnswer(com::HRESULT hr, const ado::RecordsetPtr& rows) {
  // The result code is tested first so that a failed call reports its own error information. The
  // null test then covers a call that succeeded without a recordset, which lets callers
  // dereference the result at once.
  com::ThrowIfFailedWithInfo(hr);
  if (!rows)
    throw com::ComError(com::E_POINTER);
}

// Both ends at once marks an empty ADO recordset. IsEOF alone would not do, since it is also true
// once a walk has passed the last row.
bool NoRows(ado::Recordset& rows) {
  return rows.IsBOF() && rows.IsEOF();
}

// A column the recordset lacks reads as 0, so callers cannot tell it from a stored 0.
int32_t LongColumn(ado::Recordset& rows, std::string_view column) {
  if (rows.FieldIndex(column) < 0)
    return 0;
  return FieldValue(rows, com::VT_I4, column).ToI4();
}

int16_t ShortColumn(ado::Recordset& rows, std::string_view column) {
  // The column's value has to fit 16 bits, because the cast keeps only the low half: 70000 would
  // come back as 4464.
  return static_cast<int16_t>(LongColumn(rows, column));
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
  // MoveFirst fails on an empty ADO recordset, so this return has to come before the walk.
  if (NoRows(rows))
    return;
  // append, not +: GCC 12 takes the moved sum for an overrun (-Warray-bounds).
  if (!sortColumn.empty() && rows.FieldIndex(sortColumn) >= 0)
    rows.Sort(std::string(sortColumn).append(" ASC"));
  // `keep` gets the recordset standing on the current row and must not move it, as the loop does
  // the stepping.
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
    keep(rows);
}

}  // namespace

void CompDataLoader::Execute() {
  try {
    // Records pushed before a throw stay in the result members, so error text in the cache can go
    // together with a partly filled result.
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
      // Whatever bits are set collapse to 1, so flags of 6 and of 1 both give 1. When a call above
      // throws, lockFlag stays without a value, which differs from a 0 that was really read.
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
    CheckAnswer(company->GetOwnCompany(0, 0, 0, "", result), result);
    EachRow(*result, "MyCompStartDate", [&](ado::Recordset& r) { rows.push_back(WholeRow(r)); });
    return;
  }
  // One call serves two kinds: the company list keeps all its rows, while the latest settings take
  // only the first row in the order the component returned them.
  CheckAnswer(company->GetCompanyInfo(result), result);
  if (kind_ == CCompDataCache::kCompanies) {
    EachRow(*result, "CompLastStartDate", [&](ado::Recordset& r) { rows.push_back(WholeRow(r)); });
    return;
  }
  if (NoRows(*result))
    return;  // the record stays as it was
  result->MoveFirst();
  // The fields are gathered in a local and assigned at the end, so a throw on a later column
  // leaves companyLast unset and not half filled.
  CompLastInfo last;
  last.valueA = LongColumn(*result, "CompLastShimekiriDate");
  last.valueB = ShortColumn(*result, "CompLastUriageUchizeiTax");
  last.dateMode = ShortColumn(*result, "CompLastDateMode");
  last.valueD = ShortColumn(*result, "CompLastHasuuWayHanbai");
  last.earliestDate = LongColumn(*result, "CompLastStartDate");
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
    CheckAnswer(data->GetTerms(0, result), result);
    // The terms and the years come from the same rows: the years keep each row whole, the terms
    // only its start and end.
    EachRow(*result, "CompTermStartDate", [&](ado::Recordset& r) {
      if (kind_ == CCompDataCache::kYears)
        rows.push_back(WholeRow(r));
      else
        terms.push_back({LongColumn(r, "CompTermStartDate"), LongColumn(r, "CompTermEndDate")});
    });
    return;
  }
  if (kind_ == CCompDataCache::kCodeHistory) {
    CheckAnswer(data->GetCodeSettings(0, 0, "", 0, result), result);
    EachRow(*result, "HHistoryStartDate", [&](ado::Recordset& r) {
      // Periods without a positive code length are dropped. As a missing column reads 0, a
      // recordset without HHistoryCodeLen gives an empty history and no error.
      if (ShortColumn(r, "HHistoryCodeLen") <= 0)
        return;
      codeHistory.push_back({ShortColumn(r, "HHistoryClass"),
                             FieldValue(r, com::VT_BSTR, "HHistoryGroupCode").ToText(),
                             ShortColumn(r, "HHistoryCodeLen"), ShortColumn(r, "HHistoryFillZero"),
                             LongColumn(r, "HHistoryStartDate"), LongColumn(r, "HHistoryEndDate")});
    });
    return;
  }
  // The organisation history is what remains after the tests above. Another kind routed here by
  // Load would end up in this part too, unless it gets its own branch first.
  CheckAnswer(data->GetSoshikiSettings(0, result), result);
  EachRow(*result, "SHistoryStartDate", [&](ado::Recordset& r) {
    if (ShortColumn(r, "SHistorySoshikiCodeLen") <= 0)
      return;
    organisationHistory.push_back({ShortColumn(r, "SHistorySoshikiCodeLen"),
                                   LongColumn(r, "SHistoryStartDate"),
                                   LongColumn(r, "SHistoryEndDate")});
  });
}

}  // namespace j6390
