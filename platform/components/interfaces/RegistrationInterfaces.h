// Interfaces of the components behind the registration of a new customer from a slip screen
// (the direct-delivery destination dialog) and the general data import: the company's basic
// information for codes and dates, the master registration, and the postal-code lookup of the
// partner page. Created by CLSID; failures come back as HRESULT with error information.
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

// The registration of a new customer with the partner and contact rows behind it
// (MasterRegistrationComponent), and the customer record the sales slip copy reads.
class IMasterRegistration : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{7C353CAD-20E2-473C-AF5E-61FC8CB32B37}");

  // Whether customer code `code` is free at `date`: *free 1 when no customer ever had it (the
  // out date stays empty); 0 when it had it for usage periods that ended (*nextDate the first
  // day after the last of them, VT_I4) or has it still (*nextDate that period's end).
  virtual HRESULT CheckCodePeriod(const std::string& code, int32_t date, com::Variant* nextDate,
                                  int16_t* free) = 0;
  // Writes one customer from its rows, all of them or none, in one transaction:
  // `customer` (NTmsm columns), `partner` (Match) and `contact` (Contact) of the customer, and
  // for a corporation `personPartner`, `personExtension` (MatchEx) and `personContact` of its
  // contact person (each null for an individual). A partner row with a MatchID names a shared
  // partner that is linked, not written again. The usage period runs from `startDate`.
  // *result 0: registered (*out the new customer's history id, VT_I4); 1: nothing was written
  // because the code is in use for that period. A refused row is a failure.
  virtual HRESULT RegisterCustomer(ado::Recordset* customer, ado::Recordset* partner,
                                   ado::Recordset* contact, ado::Recordset* personPartner,
                                   ado::Recordset* personExtension, ado::Recordset* personContact,
                                   int32_t startDate, const std::string& computerName,
                                   const std::string& programId, int32_t vendorType,
                                   com::Variant* out, int16_t* result) = 0;
  // The master record of `kind` valid at `date`: kind 8 the customer (NTmsm) whose history id
  // is `oldId`, zero or one row. Any other kind is E_INVALIDARG.
  virtual HRESULT GetMasterRecord(int16_t kind, int32_t oldId, int32_t date,
                                  ado::RecordsetPtr& rows) = 0;
};
constexpr com::CLSID kClsidMasterRegistration =
    com::MakeGuid("{3C0FA35B-D3C1-4DD2-85D7-FC98CE14703E}");

// The postal codes and their addresses (PostalCodeLookupComponent, over PostalAddress). Rows
// have "PostalAddressCode" (seven digits), "PostalAddressKen", "PostalAddressKenKana",
// "PostalAddressCity" and "PostalAddressCityKana", by code and city; at most 200.
class IPostalCodeLookup : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{22F64CAC-9726-45A8-98DF-2484182E08F2}");

  // The addresses whose code starts with the digits of `code` (hyphens and blanks left out;
  // any other character finds nothing).
  virtual HRESULT FindByCode(const std::string& code, ado::RecordsetPtr* rows) = 0;
  // The addresses whose prefecture followed by city contains `text`.
  virtual HRESULT FindByAddress(const std::string& text, ado::RecordsetPtr* rows) = 0;
};
constexpr com::CLSID kClsidPostalCodeLookup =
    com::MakeGuid("{057B7C60-C78D-4792-9872-ADED02F789D1}");

}  // namespace components
