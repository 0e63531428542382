/*
 * Reads company, clerk and tax data through components created per call, and turns the recordsets
 * they answer into plain values. The readers share one course: create the component, call it,
 * throw on a failed result, then test for rows before reading columns. They differ in what an
 * empty answer means: an empty list, 0, nullopt, a null recordset or a status code. No state is
 * kept between calls, so each call asks the component again.
 */
#include "client/slipkit/CompanyLookups.h"

#include <algorithm>

#include "client/common/AreaProfile.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/RecordValues.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/components/interfaces/TaxRateListInterfaces.h"
#include "platform/rs/CWrapRs.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/NumericValues.h"
#include "platform/win/Profile.h"

namespace slipkit {
namespace {

// Turns a call that succeeded without handing over a recordset into E_POINTER, so the callers
// below never wrap a null pointer. An answer that is present but has no rows passes and is tested
// by the caller.
nuvrs::CWrapRs Required(ado::RecordsetPtr answer) {
  if (!answer)
    throw com::ComError(com::E_POINTER);
  return nuvrs::CWrapRs(std::move(answer));
}

}  // namespace

std::vector<ProjectClassRow> ReadProjectClasses(size_t count) {
  auto list = CreateComponent<components::IProjectClassList>(components::kClsidProjectClassList);
  ado::RecordsetPtr answer;
  com::ThrowIfFailedWithInfo(list->GetClasses(1, 0, {}, {}, answer));
  nuvrs::CWrapRs rows = Required(std::move(answer));
  std::vector<ProjectClassRow> classes;
  if (!rows.is_record_exist())
    return classes;
  // Sorted before the loop cuts the list at count, so the classes kept are those with the lowest
  // codes, whatever order the component answered in.
  rows.sort("PjClassCode ASC");
  for (rows.first(); !rows.is_eof() && classes.size() < count; rows.next())
    classes.push_back({nuvtools::LongValue(rows.get_value("PjClassFillZero")),
                       nuvtools::ShortValue(rows.get_value("PjClassCodeLen")),
                       rows.get_trimmedstr("PjClassShortName")});
  return classes;
}

void ReadExpansionItemNames(std::span<const int16_t> kinds, std::span<std::u16string> names) {
  auto items = CreateComponent<components::IExpansionItems>(components::kClsidExpansionItems);
  ado::RecordsetPtr answer;
  com::ThrowIfFailedWithInfo(items->GetItems(1, 0, 0, answer));
  nuvrs::CWrapRs rows = Required(std::move(answer));
  // No rows leaves every slot of names untouched, so the caller's initial texts remain.
  if (!rows.is_record_exist())
    return;
  for (rows.first(); !rows.is_eof(); rows.next()) {
    const int16_t kind = nuvtools::ShortValue(rows.get_value("HanExpItemSkbn"));
    // The position in kinds is the slot in names: with kinds {3, 5}, a row of kind 5 fills
    // names[1]. The search stops at the first match, so a kind listed twice fills only its first
    // slot. The size test covers a names span shorter than kinds.
    const auto slot = std::ranges::find(kinds, kind);
    if (slot != kinds.end() && static_cast<size_t>(slot - kinds.begin()) < names.size())
      names[static_cast<size_t>(slot - kinds.begin())] =
          com::text::ToUtf16(rows.get_trimmedstr("HanExpItemName"));
  }
}

int16_t ReadGrossProfitRight(const std::string& user, int32_t area) {
  auto users = CreateComponent<components::IUserMaster>(components::kClsidUserMaster);
  ado::RecordsetPtr answer;
  com::ThrowIfFailedWithInfo(users->GetUserAuthority(user, area, &answer));
  nuvrs::CWrapRs rows = Required(std::move(answer));
  // No row of the clerk's rights is no right: costs and profits stay hidden.
  if (!rows.is_record_exist())
    return 0;
  rows.first();
  return nuvtools::ShortValue(rows.get_value("UserAuthorityArari"));
}

int32_t LastUsedAreaOrZero() {
  try {
    return nuvclient::LastUsedAreaId();
  } catch (const win::ProfileError&) {
    // Only a profile error becomes 0; an exception of another type still reaches the caller.
    return 0;
  }
}

// Unlike the other readers, this one catches com::ComError itself, including a failed component
// creation, and passes it to show before answering 2.
int ReadLatestTermEndDate(int32_t& latest, const std::function<void(const com::ComError&)>& show) {
  latest = 0;
  try {
    auto company =
        CreateComponent<components::ICompanyData>(components::kClsidCompanyDataComponent);
    ado::RecordsetPtr answer;
    com::ThrowIfFailedWithInfo(company->GetTerms(0, answer));
    nuvrs::CWrapRs terms(answer);
    if (!terms.is_record_exist())
      return 1;
    int32_t end = 0;
    // The largest date is taken over all rows, so their order does not matter: ends 20240331,
    // 20260331 and 20250331 give 20260331.
    for (terms.first(); !terms.is_eof(); terms.next())
      end = std::max(end, nuvtools::LongValue(terms.get_value("CompTermEndDate")));
    // Assigned only after the whole loop, so an error halfway leaves latest at 0 and not at a
    // partial maximum.
    latest = end;
    return 0;
  } catch (const com::ComError& error) {
    show(error);
    return 2;
  }
}

ado::RecordsetPtr ReadCompanySettings() {
  auto company = CreateComponent<components::ICompanyData>(components::kClsidCompanyDataComponent);
  ado::RecordsetPtr answer;
  com::ThrowIfFailedWithInfo(company->GetCompanySettings(answer));
  // A missing recordset and one without a current row both count as no settings; a caller has to
  // test only the pointer.
  if (!answer || answer->IsEOF())
    return {};
  answer->MoveFirst();
  return answer;
}

std::vector<nuvtools::TaxCodeRecord> ReadTaxCodeList() {
  auto list = CreateComponent<components::ITaxRateList>(components::kClsidTaxRateList);
  ado::RecordsetPtr codes;
  com::ThrowIfFailedWithInfo(list->GetRateList({}, {}, -1, 0, -1, -1, -1, codes));
  // A missing list gives no tax codes here, where Required would have thrown.
  if (!codes)
    return {};
  return nuvschema::ReadTaxCodeRecords(*codes);
}

namespace {

// ADO answers a RecordCount of -1 when the count is unknown, so only 0 is taken as empty at once;
// otherwise BOF and EOF both true mark an empty set.
bool HasRow(const ado::RecordsetPtr& rows) {
  return rows && rows->RecordCount() != 0 && !(rows->IsBOF() && rows->IsEOF());
}

// Gives 0 when the column is absent or the recordset stands on no row, so the value is not fetched
// in either case.
int32_t IntColumn(const ado::Recordset& rows, std::string_view name) {
  int32_t value = 0;
  if (rows.FieldIndex(name) >= 0 && !rows.IsEOF() && !rows.IsBOF())
    ReadColumnValue(rows.GetValue(name), value);
  return value;
}

}  // namespace

std::optional<CodeSetting> ReadCodeSetting(int32_t classNumber, const std::string& group,
                                           int32_t date) {
  const auto company =
      CreateComponent<components::ICompanyData>(components::kClsidCompanyDataComponent);
  ado::RecordsetPtr rows;
  com::ThrowIfFailed(company->GetCodeSettings(0, classNumber, group, date, rows));
  if (!HasRow(rows))
    return std::nullopt;
  rows->MoveFirst();
  // Zero filling is on only for the value 1. A row without the length column still gives a
  // setting, with length 0, which is different from nullopt for no row at all.
  return CodeSetting{IntColumn(*rows, "HHistoryCodeLen"),
                     IntColumn(*rows, "HHistoryFillZero") == 1};
}

std::optional<int32_t> ReadDepartmentCodeLength(int32_t date) {
  const auto company =
      CreateComponent<components::ICompanyData>(components::kClsidCompanyDataComponent);
  ado::RecordsetPtr rows;
  com::ThrowIfFailed(company->GetSoshikiSettings(date, rows));
  if (!HasRow(rows))
    return std::nullopt;
  rows->MoveFirst();
  // Here too 0 can come from a row that lacks the column, while nullopt means that no row was
  // found.
  return IntColumn(*rows, "SHistorySoshikiCodeLen");
}

}  // namespace slipkit
