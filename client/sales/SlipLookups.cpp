/*
 * Fetches master data and settings through COM components and turns the returned recordsets into
 * plain values for the sales slip screen. The lookups keep no state between calls: each makes its
 * own component, passes the result of the call through Check and reads the rows. What missing data
 * means differs by lookup: some return null, zero or an empty value, while others throw
 * com::ComError. LoadTaxRates also fills the rate entries of SlipAmounts, which later serve to
 * match tax lines and stored tax rows.
 */
#include "client/sales/SlipLookups.h"

#include <algorithm>
#include <cctype>

#include "client/common/AreaProfile.h"
#include "client/common/ComCheck.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipAmounts.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/TaxPeriods.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/schema/RecordRows.h"
#include "platform/ui/UserProfile.h"
#include "platform/win/Profile.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace j6360 {
namespace {

// The tax code master's query.
constexpr int32_t kTaxCodeQuery = 21;
// The program number the screens ask user rights for.
constexpr int32_t kRightsProgram = 12;

using nuvclient::Check;
// A component bound by CLSID; a component that cannot be made is the failure E_FAIL.
using slipkit::CreateComponent;

// Attach takes over the reference the raw pointer already carries, so a caller must not release
// the answer itself. An answer that is no recordset becomes E_POINTER, which lets callers use the
// result without a null test.
ado::RecordsetPtr AsRecordset(com::IDispatch* answer) {
  const com::Variant value{com::ComPtr<com::IDispatch>::Attach(answer)};
  ado::RecordsetPtr rows = ado::Recordset::FromVariant(value);
  if (!rows)
    throw com::ComError(com::E_POINTER);
  return rows;
}

std::string Trimmed(std::string text) {
  // Only the end is trimmed, of blanks and NUL characters in any mixture; leading blanks stay.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
    text.pop_back();
  return text;
}

std::u16string TrimmedWide(const std::string& text) {
  return com::text::ToUtf16(Trimmed(text));
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  // Giving both ends makes texts of different length unequal instead of reading past the shorter
  // one. The casts are needed because std::tolower is undefined for negative values, which bytes
  // above 0x7F have where char is signed.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

TaxPeriod ReadPeriod(const ado::Recordset& rows) {
  TaxPeriod period;
  period.NTaxRateKbn = rows.GetValue("NTaxRateKbn").ToI2();
  period.NTaxRateRate = rows.GetValue("NTaxRateRate").ToCy();
  period.NTaxRateMei = TrimmedWide(rows.GetValue("NTaxRateMei").ToText());
  period.NTaxRateStartDate = rows.GetValue("NTaxRateStartDate").ToI4();
  period.NTaxRateEndDate = rows.GetValue("NTaxRateEndDate").ToI4();
  // The update time may be missing in the table; it then becomes 0 instead of being converted.
  const com::Variant updated = rows.GetValue("NTaxRateUpdateTime");
  period.NTaxRateUpdateTime = updated.IsNull() || updated.IsEmpty() ? 0 : updated.ToR8();
  period.NTaxRateReducedTaxFlg = rows.GetValue("NTaxRateReducedTaxFlg").ToI2();
  period.NTaxRateReducedTaxRate = rows.GetValue("NTaxRateReducedTaxRate").ToCy();
  return period;
}

}  // namespace

ado::RecordsetPtr SlipLookups::MasterRecord(int32_t kind, int32_t keyKind, const com::Variant& key,
                                            int32_t date) {
  auto reader = CreateComponent<components::IMasterReader>(components::kClsidMasterReader);
  // The reader is told which master to use before it is asked for a record.
  Check(reader->LoadMaster(kind, 0, 0));
  ado::RecordsetPtr rows;
  Check(reader->GetMasterRs(keyKind, key, date, &rows));
  if (!rows || rows->RecordCount() == 0)
    return nullptr;
  rows->MoveFirst();
  return rows;
}

void SlipLookups::LoadTaxRates(std::array<TaxPeriod, kTaxPeriods>& periods, SlipAmounts& amounts) {
  auto front =
      CreateComponent<nuvndfregist::INUVONDfRegistWrap>(nuvndfregist::kClsidNUVONDfRegistWrap);
  com::IDispatch* answer = nullptr;
  Check(front->GetNDfNTaxRate(&answer));
  ado::RecordsetPtr rows = AsRecordset(answer);
  // Old rate entries go before the new ones are added, so a repeated call does not pile them up.
  // The periods are not cleared: slots that receive no row keep what the caller passed in.
  amounts.ResetEntries();
  if (rows->RecordCount() != 0)
    rows->MoveFirst();
  const Currency eightPercent = Currency::Text("0.08");
  // Here p counts period slots, not rows, as a reduced rate uses up an extra slot. If the second
  // of three rows has a reduced rate, the rows land in slots 0, 1 and 3, and slot 2 is skipped.
  for (int p = 0; !rows->IsEOF(); ++p, rows->MoveNext()) {
    // A period, its rate entry and a reduced rate's entry must all fit.
    const TaxPeriod period = ReadPeriod(*rows);
    // The first row gives no rate entry, so its reduced flag is not considered.
    const bool reduced = p > 0 && period.NTaxRateReducedTaxFlg == 1;
    // Tested before the period is stored, which keeps the write inside the array. A plain rate
    // still fits in slot 9, but one with a reduced rate would need slot 10 as well and is refused.
    if (p >= kTaxPeriods || (reduced && p + 1 >= kTaxPeriods))
      throw com::ComError(com::E_FAIL, kTooManyRatesText);
    periods[p] = period;
    if (p == 0)
      continue;
    // Rates of 0.05 and 0.08 give kind 1, and 0.10 gives kind 2. The reduced entry below has kind
    // 2 whatever its rate, which keeps a reduced 0.08 apart from a standard 0.08.
    const int16_t kind = period.NTaxRateRate > eightPercent ? 2 : 1;
    if (!amounts.AddEntry({period.NTaxRateRate, kind, false}))
      throw com::ComError(com::E_FAIL, kTooManyRatesText);
    if (reduced) {
      ++p;
      if (!amounts.AddEntry({period.NTaxRateReducedTaxRate, 2, true}))
        throw com::ComError(com::E_FAIL, kTooManyRatesText);
    }
  }
}

int32_t SlipLookups::LatestCompanyTermEnd() {
  auto terms = CreateComponent<components::ICompanyData>(components::kClsidCompanyDataComponent);
  ado::RecordsetPtr rows;
  Check(terms->GetTerms(0, rows));
  if (!rows)
    throw com::ComError(com::E_POINTER);
  int32_t latest = 0;
  // ADO raises an error when MoveFirst is called on an empty recordset, so the count is tested
  // first.
  if (rows->RecordCount() != 0)
    rows->MoveFirst();
  for (; !rows->IsEOF(); rows->MoveNext())
    latest = std::max(latest, rows->GetValue("CompTermEndDate").ToI4());
  return latest;
}

int16_t SlipLookups::UserAuthorityArari(const std::string& userId, int32_t areaId) {
  auto users = CreateComponent<components::IUserMaster>(components::kClsidUserMaster);
  ado::RecordsetPtr rows;
  Check(users->GetUserAuthority(userId, areaId, &rows));
  // A missing authority row is an error rather than a default, so the caller never takes absent
  // data for a granted or refused right.
  if (!rows || rows->IsEOF())
    throw com::ComError(com::E_FAIL, "ユーザーの権限を読み込めませんでした。");
  return rows->GetValue("UserAuthorityArari").ToI2();
}

int32_t SlipLookups::UserRights(const std::string& userId, const std::string& secondUserId) {
  auto lookup =
      CreateComponent<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
  int32_t flags = 0;
  Check(lookup->GetRights(userId, kRightsProgram, secondUserId, flags));
  return flags;
}

std::string SlipLookups::UserShortName(const std::string& userId) {
  auto users = CreateComponent<components::IUserMaster>(components::kClsidUserMaster);
  ado::RecordsetPtr rows;
  Check(users->GetUsers(&rows));
  if (!rows || rows->RecordCount() == 0)
    return {};
  // The whole user list is read and compared here because the match ignores case and trailing
  // blanks: "abc " finds "ABC". The first match wins.
  const std::string wanted = Trimmed(userId);
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    if (SameIgnoringCase(Trimmed(rows->GetValue("SysUserID").ToText()), wanted))
      return Trimmed(rows->GetValue("SysUserShortName").ToText());
  }
  return {};
}

int16_t SlipLookups::CustomerRevenueType(int32_t customerOldId, int32_t date) {
  constexpr int16_t kCustomerByOldId = 8;
  auto master =
      CreateComponent<components::IMasterRegistration>(components::kClsidMasterRegistration);
  ado::RecordsetPtr rows;
  Check(master->GetMasterRecord(kCustomerByOldId, customerOldId, date, rows));
  if (!rows || rows->RecordCount() == 0)
    return 0;
  rows->MoveFirst();
  const com::Variant type = rows->GetValue("NTmsmRevenueType");
  // A null type gives the same 0 as a missing record, so the caller cannot tell the two apart.
  return type.IsNull() ? int16_t{0} : type.ToI2();
}

void SlipLookups::LoadProjectClasses(std::array<ProjectClass, 3>& classes) {
  auto list = CreateComponent<components::IProjectClassList>(components::kClsidProjectClassList);
  ado::RecordsetPtr rows;
  Check(list->GetClasses(1, 0, {}, {}, rows));
  if (!rows)
    throw com::ComError(com::E_POINTER);
  // The sort decides which classes are taken, since only the first three rows are used. The array
  // is reset before the test for an empty list, so a company without classes does not keep earlier
  // ones.
  rows->Sort("PjClassCode ASC");
  classes = {};
  if (rows->RecordCount() == 0)
    return;
  rows->MoveFirst();
  // A company with fewer classes leaves the others out of use rather than reading past the end.
  for (ProjectClass& c : classes) {
    if (rows->IsEOF())
      break;
    c.inUse = 1;
    c.fillZero = rows->GetValue("PjClassFillZero").ToI4();
    c.codeLength = rows->GetValue("PjClassCodeLen").ToI2();
    c.shortName.Assign(TrimmedWide(rows->GetValue("PjClassShortName").ToText()));
    rows->MoveNext();
  }
}

void SlipLookups::LoadItemNames(std::array<std::u16string, 6>& names) {
  // The position in this list is the index into `names`: kind 21 goes to names[3]. The list must
  // therefore stay as long as the array. Names whose kind has no row keep their previous content.
  constexpr int16_t kKinds[] = {11, 12, 13, 21, 22, 23};
  auto items = CreateComponent<components::IExpansionItems>(components::kClsidExpansionItems);
  ado::RecordsetPtr rows;
  Check(items->GetItems(1, 0, 0, rows));
  if (!rows)
    throw com::ComError(com::E_POINTER);
  if (rows->RecordCount() == 0)
    return;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    const int16_t kind = rows->GetValue("HanExpItemSkbn").ToI2();
    for (size_t i = 0; i < names.size(); ++i) {
      if (kKinds[i] == kind)
        names[i] = TrimmedWide(rows->GetValue("HanExpItemName").ToText());
    }
  }
}

int32_t SlipLookups::StockCarryOverDate() {
  auto closing = CreateComponent<components::IStockClosing>(components::kClsidStockClosing);
  int32_t date = 0;
  Check(closing->GetCarryOverDate(0, date));
  return date;
}

std::vector<nuvtools::TaxCodeRecord> SlipLookups::TaxCodeMaster() {
  auto lookup =
      CreateComponent<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
  std::string context;
  // The context of the logged-in user comes first because opening the query needs it along with
  // the conditions from GetQuery.
  Check(lookup->GetUserContext(ui::UserProfile::LoginUserId(), context));
  auto master = CreateComponent<components::IMasterQuery>(components::kClsidTaxCodeMasterComponent);
  components::QueryConditionsPtr query;
  Check(master->GetQuery(kTaxCodeQuery, query));
  ado::RecordsetPtr rows;
  Check(master->Open(query.get(), context, 3, 3, 3, rows));
  if (!rows || rows->RecordCount() == 0)
    return {};
  return nuvschema::ReadTaxCodeRecords(*rows);
}

int32_t SlipLookups::AreaId() {
  try {
    // Only a profile error falls back to area 0; any other exception goes on to the caller.
    return nuvclient::LastUsedAreaId();
  } catch (const win::ProfileError&) {
    return 0;
  }
}

}  // namespace j6360
