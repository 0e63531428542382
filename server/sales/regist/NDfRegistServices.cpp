// The members of CNDfRegist that the saving roads share, each handing what the steps share
// (RegistCall) to the step of its own file (NDfRegist.h names them).
#include "server/sales/regist/NDfRegist.h"

#include <string>

#include "platform/tools/TextNormalizer.h"
#include "server/framework/PartnerSide.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLineAmounts.h"
#include "server/sales/regist/NDfRegistMasterChecks.h"
#include "server/sales/regist/NDfRegistNumbering.h"
#include "server/sales/regist/NDfRegistProjects.h"
#include "server/sales/regist/NDfRegistRemainChecks.h"
#include "server/sales/regist/NDfRegistRounding.h"
#include "server/sales/regist/NDfRegistRowWrites.h"

namespace nuvndfregist {

RegistCall CNDfRegist::Call() {
  return RegistCall{callerContext(), errorText(), projects_, *this};
}

// ---- Failures ----------------------------------------------------------------------------------

com::HRESULT CNDfRegist::SetErrorText(std::optional<std::string_view> text, com::HRESULT hr,
                                      std::source_location where) {
  return errorText().Set(text, hr, SourceFileName(where), static_cast<int32_t>(where.line()));
}

void CNDfRegist::Fail(com::HRESULT hr, std::optional<std::string_view> text,
                      std::source_location where) {
  throw framework::StepFailure(SetErrorText(text, hr, where));
}

int16_t CNDfRegist::IsCodeChanged(int16_t mode, std::string_view code1,
                                  std::string_view code2) const {
  if (mode == 1)
    return 1;
  std::string first(code1);
  std::string second(code2);
  nuvtools::NormalizeInPlace(first, nuvtools::kNormalizeTrim);
  nuvtools::NormalizeInPlace(second, nuvtools::kNormalizeTrim);
  return first != second ? 1 : 0;
}

// ---- Master caches and projects --------------------------------------------------------------

void CNDfRegist::LoadProducts(const std::vector<int32_t>& productOldIds, int32_t date) {
  regist::LoadProducts(Call(), productOldIds, date, productCache_);
}

void CNDfRegist::CheckSlipProjects(ado::Recordset* header, ado::Recordset* details,
                                   int16_t /*slipTables*/, int32_t endDateBound) {
  regist::CheckSlipProjects(Call(), header, details, endDateBound);
}

void CNDfRegist::GetTaxRateTable(std::vector<nuvtools::TaxCodeRecord>& out) {
  regist::GetTaxRateTable(Call(), taxRateTable_);
  out = taxRateTable_;
}

// ---- Master and date checks --------------------------------------------------------------------

bool CNDfRegist::CheckCustomerHeader(ado::Recordset& header) {
  return regist::CheckCustomerHeader(Call(), header);
}

bool CNDfRegist::CheckSupplierHeader(ado::Recordset& header) {
  return regist::CheckSupplierHeader(Call(), header);
}

bool CNDfRegist::CheckWarehouse(ado::Recordset& header) {
  return regist::CheckWarehouse(Call(), header);
}

bool CNDfRegist::CheckCustomerPeriod(const ado::Recordset& customer, int32_t date) {
  return regist::CheckPartnerPeriod(Call(), customer, framework::kCustomerSide, date);
}

bool CNDfRegist::CheckSupplierPeriod(const ado::Recordset& supplier, int32_t date) {
  return regist::CheckPartnerPeriod(Call(), supplier, framework::kSupplierSide, date);
}

bool CNDfRegist::CheckJournalCloseDate(int32_t date) {
  return regist::CheckJournalCloseDate(Call(), date);
}

// ---- Numbering ---------------------------------------------------------------------------------

com::HRESULT CNDfRegist::GetNewDenno(int16_t slipKind, int16_t slipClass, int16_t store,
                                     int32_t& number) {
  number = regist::GetNewDenno(Call(), slipKind, slipClass, store);
  return com::S_OK;
}

void CNDfRegist::SaveNDenNumber(int16_t slipKind, int16_t slipClass, int32_t number) {
  regist::SaveNDenNumber(Call(), slipKind, slipClass, number);
}

com::HRESULT CNDfRegist::AssignDenno(int32_t start, int16_t slipKind, int16_t slipClass,
                                     int16_t store, int32_t& number) {
  number = regist::AssignDenno(Call(), start, slipKind, slipClass, store);
  return com::S_OK;
}

com::HRESULT CNDfRegist::SlipKeyExists(int16_t slipKind, int16_t slipClass, int32_t number,
                                       int32_t& found) {
  found = regist::SlipKeyExists(Call(), slipKind, slipClass, number) ? 1 : 0;
  return com::S_OK;
}

com::HRESULT CNDfRegist::CheckDuplicateKey(ado::Recordset& header) {
  regist::CheckDuplicateKey(Call(), header);
  return com::S_OK;
}

// ---- Row writes --------------------------------------------------------------------------------

void CNDfRegist::InsertHeaderRecord(ado::Recordset* header, ado::Recordset* details) {
  regist::InsertHeaderRecord(Call(), header, details);
}

void CNDfRegist::InsertDetailRecords(ado::Recordset* details) {
  regist::InsertDetailRecords(Call(), details);
}

ado::RecordsetPtr CNDfRegist::MakeTransferIssueLines(ado::Recordset& header,
                                                     ado::Recordset& details) {
  return regist::MakeTransferIssueLines(Call(), header, details);
}

com::HRESULT CNDfRegist::UpdateRelatedData(ado::Recordset* header, int32_t flag) {
  return regist::UpdateRelatedData(Call(), header, flag);
}

com::HRESULT CNDfRegist::WriteMonthlyTotals(int16_t slipKind, ado::Recordset* header,
                                            ado::Recordset* details, int16_t normalUpdate) {
  return regist::WriteMonthlyTotals(Call(), slipKind, header, details, normalUpdate);
}

com::HRESULT CNDfRegist::MakeBusinessResult(bool raise, std::string_view text, com::HRESULT hr,
                                            ado::RecordsetPtr* result, std::source_location where) {
  return regist::MakeBusinessResult(Call(), raise, text, hr, result, where);
}

// ---- Fraction-handling settings ----------------------------------------------------------------

int16_t CNDfRegist::GetCompanyRounding(int16_t slipKind) {
  return regist::GetCompanyRounding(Call(), slipKind);
}

int16_t CNDfRegist::GetCustomerRounding(int32_t customerOldId, int32_t date) {
  return regist::GetPartnerRounding(Call(), framework::kCustomerSide, customerOldId, date);
}

int16_t CNDfRegist::GetSupplierRounding(int32_t supplierOldId, int32_t date) {
  return regist::GetPartnerRounding(Call(), framework::kSupplierSide, supplierOldId, date);
}

// ---- Line amounts ------------------------------------------------------------------------------

com::Currency CNDfRegist::CalcOrderLine(const ado::Recordset& orderLine) {
  return regist::CalcOrderLine(Call(), orderLine);
}

com::Currency CNDfRegist::CalcShipmentLine(const ado::Recordset& shipmentLine) {
  return regist::CalcShipmentLine(Call(), shipmentLine);
}

com::Currency CNDfRegist::CalcLineAmount(int16_t slipKind, com::Currency quantity,
                                         com::Currency unitPrice, com::Currency referenceQuantity,
                                         com::Currency referenceAmount) {
  return regist::CalcLineAmount(Call(), slipKind, quantity, unitPrice, referenceQuantity,
                                referenceAmount);
}

com::HRESULT CNDfRegist::RecalcOrderAmounts(int16_t slipKind, com::Currency referenceQuantity,
                                            int32_t referenceDate, ado::Recordset& orderHeader,
                                            ado::Recordset& orderLine) {
  regist::RecalcOrderAmounts(Call(), slipKind, referenceQuantity, referenceDate, orderHeader,
                             orderLine);
  return com::S_OK;
}

com::HRESULT CNDfRegist::CalcOrderTotals(ado::Recordset& orderHeader, ado::Recordset& orderLines) {
  regist::CalcOrderTotals(Call(), orderHeader, orderLines);
  return com::S_OK;
}

// ---- Remaining quantities ----------------------------------------------------------------------

bool CNDfRegist::CheckOrderRemain(ado::Recordset* header, ado::Recordset* details,
                                  bool noQuantityTest, bool handBack,
                                  ado::RecordsetPtr* orderLines) {
  return regist::CheckOrderRemain(Call(), header, details, noQuantityTest, handBack, orderLines);
}

bool CNDfRegist::CheckUnreflectedOrderQty(ado::Recordset& header, ado::Recordset& details,
                                          ado::Recordset* orderLines) {
  return regist::CheckUnreflectedOrderQty(Call(), header, details, orderLines);
}

bool CNDfRegist::CheckShipmentRemain(ado::Recordset* header, ado::Recordset* details,
                                     bool noQuantityTest, bool handBack,
                                     ado::RecordsetPtr* shipmentLines) {
  return regist::CheckShipmentRemain(Call(), header, details, noQuantityTest, handBack,
                                     shipmentLines);
}

}  // namespace nuvndfregist
