/*
 * Answers questions about codes and dates from three settings tables, HHistory, SHistory and
 * CompLast, read anew on each question. A question sets its results to 0, then runs its body
 * through Answer, which turns a thrown failure into an HRESULT and keeps its text in `lastError_`.
 * The questions with a fixed answer skip Answer and do not touch the database.
 */
#include "platform/components/registration/BasicInfoComponent.h"

#include <optional>

#include "platform/com/ErrorInfo.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"

namespace components {
namespace {

// Also the answer when no setting applies.
constexpr int16_t kLongestCode = 13;  // NTmsmTcd, NRmsmTcd
constexpr int32_t kOpenEnd = 99991231;

struct CodeSetting {
  int16_t length = kLongestCode;
  bool numeric = false;
};

// The code-length setting of the class and group in force at `date`, when there is one.
std::optional<CodeSetting> FindCodeSetting(int16_t codeClass, const std::string& groupCode,
                                           int32_t date) {
  using Op = database::TableQuery::Op;
  database::TableQuery query(database::SchemaCatalogue::Instance().Table("HHistory"));
  // The start day belongs to the period and the end day does not: with a period from 20240101 to
  // 20250101, 20241231 is inside and 20250101 is left to the next row. Should periods overlap, the
  // one that started last comes first and is used.
  query.Where("HHistoryClass", com::Variant(codeClass))
      .Where("HHistoryGroupCode", com::Variant(groupCode))
      .Where("HHistoryStartDate", Op::LessOrEqual, com::Variant(date))
      .Where("HHistoryEndDate", Op::Greater, com::Variant(date))
      .OrderBy("HHistoryStartDate", true);
  ado::RecordsetPtr rows = query.Open(*database::Database::ThreadSession());
  if (rows->IsBOF() && rows->IsEOF())
    return std::nullopt;
  rows->MoveFirst();
  const com::Variant length = rows->GetValue("HHistoryCodeLen");
  const com::Variant fill = rows->GetValue("HHistoryFillZero");
  CodeSetting setting;
  // A length that is NULL, 0 or negative keeps the default of 13.
  if (!length.IsNull() && length.ToI4() > 0)
    setting.length = static_cast<int16_t>(length.ToI4());
  setting.numeric = !fill.IsNull() && fill.ToI4() != 0;
  return setting;
}

// The company's first day (CompLast); E_FAIL without company settings.
int32_t CompanyFirstDay() {
  // There is no condition and no order: the first row stands for the company.
  database::TableQuery query(database::SchemaCatalogue::Instance().Table("CompLast"));
  ado::RecordsetPtr rows = query.Open(*database::Database::ThreadSession());
  if (rows->IsBOF() && rows->IsEOF())
    ThrowFailure(com::E_FAIL, "The company settings are not set up");
  rows->MoveFirst();
  const com::Variant start = rows->GetValue("CompLastStartDate");
  // A NULL start day gives 0 and not a failure; only a missing row fails.
  return start.IsNull() ? 0 : start.ToI4();
}

}  // namespace

// Results must be set to their defaults before this is called, since a body that throws leaves
// them as they are.
template <class Body>
HRESULT BasicInfoComponent::Answer(Body&& body) {
  const HRESULT hr = ComponentCall::Run(kInfo, IBasicInfo::kIid, [&] {
    body();
    return com::S_OK;
  });
  if (com::FAILED(hr)) {
    // Kept for GetLastErrorText; the error information stays for the caller as well.
    const std::optional<com::ErrorInfo>& info = com::PeekErrorInfo();
    // A failure without error information gets the general text of its HRESULT. A later success
    // does not clear the text, so it belongs to the last failed question, not to the last one
    // asked.
    lastError_ = info ? info->description : com::ComError::DescribeHResult(hr);
  }
  return hr;
}

HRESULT BasicInfoComponent::Prepare(int32_t /*flags*/) {
  return com::S_OK;
}

HRESULT BasicInfoComponent::GetLastErrorText(std::string* text) {
  *text = lastError_;
  return com::S_OK;
}

HRESULT BasicInfoComponent::GetEraForm(int16_t* era) {
  *era = 0;
  return com::S_OK;
}

HRESULT BasicInfoComponent::GetReadingMode(int16_t* mode) {
  *mode = 0;
  return com::S_OK;
}

HRESULT BasicInfoComponent::GetCodeLength(int16_t codeClass, const std::string& groupCode,
                                          int32_t date, int16_t* length) {
  *length = 0;
  return Answer([&] {
    const auto setting = FindCodeSetting(codeClass, groupCode, date);
    *length = setting ? setting->length : kLongestCode;
  });
}

HRESULT BasicInfoComponent::IsNumericCode(int16_t codeClass, const std::string& groupCode,
                                          int32_t date, int16_t* numeric) {
  *numeric = 0;
  return Answer([&] {
    // Without a setting the code counts as not numeric.
    const auto setting = FindCodeSetting(codeClass, groupCode, date);
    *numeric = setting && setting->numeric ? 1 : 0;
  });
}

HRESULT BasicInfoComponent::GetNewCodePeriod(int16_t /*codeClass*/,
                                             const std::string& /*groupCode*/, int16_t /*length*/,
                                             int32_t* first, int32_t* second) {
  *first = 0;
  *second = 0;
  // The period is the same for every class and group: from the company's first day, without an
  // end.
  return Answer([&] {
    *first = CompanyFirstDay();
    *second = kOpenEnd;
  });
}

HRESULT BasicInfoComponent::GetDepartmentCodeLength(int32_t /*date*/, int16_t* length) {
  *length = 0;
  return Answer([&] {
    database::TableQuery query(database::SchemaCatalogue::Instance().Table("SHistory"));
    ado::RecordsetPtr rows = query.Open(*database::Database::ThreadSession());
    // A missing row leaves the length at 0 and still succeeds, where the questions on CompLast
    // fail.
    if (rows->IsBOF() && rows->IsEOF())
      return;
    rows->MoveFirst();
    const com::Variant value = rows->GetValue("SHistorySoshikiCodeLen");
    *length = value.IsNull() ? int16_t{0} : static_cast<int16_t>(value.ToI4());
  });
}

HRESULT BasicInfoComponent::GetFirstAllowedDate(int32_t* date) {
  *date = 0;
  return Answer([&] { *date = CompanyFirstDay(); });
}

}  // namespace components
