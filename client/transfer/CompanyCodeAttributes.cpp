/*
 * Answers the import's questions about codes and dates through one component object, which the
 * constructor creates and prepares before any question is asked. Each question passes a local
 * variable for the answer and runs the result through Check, so a failure leaves by exception and
 * no half-filled answer is returned.
 */
#include "client/transfer/CompanyCodeAttributes.h"

#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"

namespace transfer {

namespace {

// The questions the import asks, as the component's open argument names them.
constexpr int32_t kImportQuestions = 112;

void Check(com::HRESULT hr) {
  if (com::SUCCEEDED(hr))
    return;
  // Read straight after the failed call, as a later COM call may replace the error information.
  const auto info = com::GetErrorInfo();
  throw com::ComError(hr, info && !info->description.empty()
                              ? info->description
                              : "The company's code attributes cannot be read");
}

}  // namespace

CompanyCodeAttributes::CompanyCodeAttributes() {
  Check(com::CreateInstance(components::kClsidBasicInfo, info_));
  Check(info_->Prepare(kImportQuestions));
}

int32_t CompanyCodeAttributes::FirstAllowedDate() {
  int32_t date = 0;
  Check(info_->GetFirstAllowedDate(&date));
  return date;
}

bool CompanyCodeAttributes::IsZeroFilled(int32_t codeKind, int32_t group, int32_t date) {
  int16_t numeric = 0;
  // The component takes the group as text, so 100 goes as "100", and the kind as a 16-bit number.
  Check(
      info_->IsNumericCode(static_cast<int16_t>(codeKind), std::to_string(group), date, &numeric));
  return numeric != 0;
}

int32_t CompanyCodeAttributes::CodeLength(int32_t codeKind, int32_t group, int32_t date) {
  int16_t length = 0;
  Check(info_->GetCodeLength(static_cast<int16_t>(codeKind), std::to_string(group), date, &length));
  return length;
}

int32_t CompanyCodeAttributes::DepartmentCodeLength(int32_t date) {
  int16_t length = 0;
  Check(info_->GetDepartmentCodeLength(date, &length));
  return length;
}

bool CompanyCodeAttributes::IsWesternCalendar() {
  int16_t era = 0;
  Check(info_->GetEraForm(&era));
  return era == 0;
}

}  // namespace transfer
