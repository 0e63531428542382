// Interfaces of the company, tax-code, user and statement components.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"

namespace components {

using com::HRESULT;

// The company settings and terms (CompanyDataComponent).
class ICompanyData : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{FF1A89AD-7306-4E76-92FF-CDE6522B0EEA}");

  // The company's accounting terms (CompTerm rows) by start date; `kind` 0 asks for all of
  // them (E_INVALIDARG otherwise).
  virtual HRESULT GetTerms(int32_t kind, ado::RecordsetPtr& rows) = 0;
  // The company settings row (CompLast); no row when the company is not set up.
  virtual HRESULT GetCompanySettings(ado::RecordsetPtr& rows) = 0;
  // The code settings (HHistory: HHistoryCodeLen, HHistoryFillZero) of class `classNumber` and
  // group `group` ("100" partners and products, "130" employees) valid at `date`; no row when
  // none is. `a` is accepted and not used (callers pass 0).
  virtual HRESULT GetCodeSettings(int32_t a, int32_t classNumber, const std::string& group,
                                  int32_t date, ado::RecordsetPtr& rows) = 0;
  // The department code settings (SHistory: SHistorySoshikiCodeLen). They keep no history:
  // `date` is accepted and not used.
  virtual HRESULT GetSoshikiSettings(int32_t date, ado::RecordsetPtr& rows) = 0;
};

// The company information (CompanyInfoComponent): one row with the CompLast columns and the
// MyComp name columns; no row when the company is not set up.
class ICompanyInfo : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{543CF205-96BC-421B-BF3C-0EEB7D8459AA}");

  virtual HRESULT GetCompanyInfo(ado::RecordsetPtr& rows) = 0;
  // The own company's record in force at `referenceDate` (yyyymmdd): the MyComp row with the
  // latest MyCompStartDate not after it; no row when none has started by then. `a`, `b` and
  // `text` are accepted and not used (callers pass 0, 0 and "").
  virtual HRESULT GetOwnCompany(int32_t referenceDate, int32_t a, int32_t b,
                                const std::string& text, ado::RecordsetPtr& rows) = 0;
};

// The own company's printed texts (CompanyTextComponent): the nine name lines a statement prints
// in place of the company's own.
class ICompanyText : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{D0771D1F-1014-4EB6-BDCC-64368B3F07C0}");

  // At most one row, NComString1 … NComString9: the name lines (MyCompName1 … MyCompName9) of
  // the own company's record in force at `date`, for selection kind 2 (a set chosen by
  // `index`, from 1) and kind 6 (the set of payment statements, index -1). The company keeps
  // one set, so index 1 of kind 2 and kind 6 answer it; any other selection, or a date before
  // the company's first record, answers no row. `one` (callers pass 1) is accepted and not used.
  virtual HRESULT GetCompanyText(int32_t date, int32_t one, int32_t kind, int32_t index,
                                 ado::RecordsetPtr& rows) = 0;
};

// The rate of a tax code (TaxCodeRateComponent).
class ITaxCodeRate : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{A8359234-8274-4ED5-86B4-4BA3D0E659D4}");

  // The TaxRate rows of `taxCode` valid at `date` (0: today), with TaxRateRate as a currency
  // fraction (0.1000 for 10 %). `text` and the other numbers are accepted and not used.
  virtual HRESULT GetTaxCodeRate(const std::string& taxCode, const std::string& text, int32_t a,
                                 int32_t date, int32_t b, int32_t c, int32_t d,
                                 ado::RecordsetPtr& rows) = 0;
};

// The system's users (SystemUserComponent).
class ISystemUser : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{2ABA484B-35F1-49BC-ABF2-A267087B6B9A}");

  // Every SysUser row, by SysUserID.
  virtual HRESULT GetUsers(ado::RecordsetPtr& rows) = 0;
};

// Stored billing and payment statements and carried-over balances (BillingStatementComponent).
class IBillingStatement : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{0C896F22-B0B7-441A-A962-2E4DD42D4C95}");

  // The statements (NSst rows) of a party, the latest first (NSstTo descending): side 2 billing
  // statements of a customer, side 0 payment statements of a supplier.
  virtual HRESULT GetStatements(int16_t side, int32_t partnerOldId, ado::RecordsetPtr& rows) = 0;
  // The party's carried-over balances (NZan rows) of `side` dated on or before `date`, the
  // latest first: the first row is the balance that stands at the date; none when no balance
  // was carried over by then.
  virtual HRESULT GetBalances(int16_t side, int32_t partnerOldId, int32_t date,
                              ado::RecordsetPtr& rows) = 0;
};

}  // namespace components
