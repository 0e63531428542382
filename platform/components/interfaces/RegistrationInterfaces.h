// Interfaces of the components behind the registration of a new customer from a slip screen
// (the direct-delivery destination dialog) and the general data import: the company's basic
// information for codes and dates. Created by CLSID; failures come back as HRESULT with error
// information.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

namespace components {

using com::HRESULT;

// The company's basic information as the screens set their code fields and dates up by it
// (BasicInfoComponent). Codes are named by a code class (1: partners) and a group code ("100"
// customers); their length and whether they are numeric (zero-filled) come from the code-length
// settings (HHistory) in force at the date, the first date of a new code from the company
// settings (CompLast). Further questions of the same settings are added at the end.
class IBasicInfo : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{E6FC1620-3389-436D-B0EB-DFB52570F44E}");

  // Prepares the object for the questions of `flags` (the dialogs pass 48); nothing to keep.
  virtual HRESULT Prepare(int32_t flags) = 0;
  // The text of the last failed question of this object ("" when none failed).
  virtual HRESULT GetLastErrorText(std::string* text) = 0;
  // *era 1 when dates show in the Japanese era form, 0 in the Western form.
  virtual HRESULT GetEraForm(int16_t* era) = 0;
  // The company's reading mode: 0 half-width katakana, 1 full-width katakana, 2 hiragana.
  virtual HRESULT GetReadingMode(int16_t* mode) = 0;
  // The length of a code of `codeClass` and `groupCode` at `date`: the setting in force, else
  // the longest code the master holds (13).
  virtual HRESULT GetCodeLength(int16_t codeClass, const std::string& groupCode, int32_t date,
                                int16_t* length) = 0;
  // *numeric 1 when such codes are digits only (zero-filled to their length), else 0.
  virtual HRESULT IsNumericCode(int16_t codeClass, const std::string& groupCode, int32_t date,
                                int16_t* numeric) = 0;
  // The usage period a new code of that class starts: *first the company's first day, *second
  // the open end (99991231).
  virtual HRESULT GetNewCodePeriod(int16_t codeClass, const std::string& groupCode, int16_t length,
                                   int32_t* first, int32_t* second) = 0;
  // The length of department codes (SHistory), 0 when the company has not set one. `date` is
  // accepted: the setting has no versions.
  virtual HRESULT GetDepartmentCodeLength(int32_t date, int16_t* length) = 0;
  // The first date a slip may carry: the company's first day (CompLast).
  virtual HRESULT GetFirstAllowedDate(int32_t* date) = 0;
};
constexpr com::CLSID kClsidBasicInfo = com::MakeGuid("{4B680B82-6753-4B10-9EF2-CCFA5F7065ED}");

}  // namespace components
