// The company's basic information for the code fields and dates of the screens and the import:
// code lengths and numeric codes from the code-length settings, the department code length, the
// first day of a new code and of a slip from the company settings. The dates show in the Western
// form and readings in half-width katakana: the company settings hold no choice of either. A failed
// question is kept for GetLastErrorText.
#pragma once

#include <string>

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"

namespace components {

class BasicInfoComponent : public com::Object<BasicInfoComponent, IBasicInfo> {
 public:
  static constexpr ComponentInfo kInfo{kClsidBasicInfo, "BasicInfoComponent"};

  HRESULT Prepare(int32_t flags) override;
  HRESULT GetLastErrorText(std::string* text) override;
  HRESULT GetEraForm(int16_t* era) override;
  HRESULT GetReadingMode(int16_t* mode) override;
  HRESULT GetCodeLength(int16_t codeClass, const std::string& groupCode, int32_t date,
                        int16_t* length) override;
  HRESULT IsNumericCode(int16_t codeClass, const std::string& groupCode, int32_t date,
                        int16_t* numeric) override;
  HRESULT GetNewCodePeriod(int16_t codeClass, const std::string& groupCode, int16_t length,
                           int32_t* first, int32_t* second) override;
  HRESULT GetDepartmentCodeLength(int32_t date, int16_t* length) override;
  HRESULT GetFirstAllowedDate(int32_t* date) override;

 private:
  // Runs a question, keeping the text of its failure.
  template <class Body>
  HRESULT Answer(Body&& body);

  std::string lastError_;
};

}  // namespace components
