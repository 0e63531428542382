// What a slip screen asks of the masters by the code a clerk typed: a partner with a result code
// saying whether the slip may use it, a product's price row or whether its stock can be shown,
// and an employee with its department.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"

namespace components {

using com::HRESULT;

// The result codes of the partner answers (NTmsmResult, NRmsmResult) and the stock answer
// (NSmsmResult).
inline constexpr int32_t kCodeUsable = 0;
inline constexpr int32_t kCodeNoProduct = 100;         // no product version at the date
inline constexpr int32_t kCodeStockNotShown = 102;     // not a goods product: no stock to show
inline constexpr int32_t kCodeStockNotKept = 103;      // the product's stock is not kept
inline constexpr int32_t kCodeNoPartner = 200;         // no partner with the code
inline constexpr int32_t kCodePartnerNotAtDate = 202;  // the partner has no version at the date

// Masters by code at a date (MasterCodeQueryComponent).
class IMasterCodeQuery : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{2408919D-99EE-444B-8386-DF37B37FA407}");

  static constexpr int32_t kPartnerQuery = 10001;
  static constexpr int16_t kProductKind = 1;
  static constexpr int32_t kProductPriceQuery = 9;
  static constexpr int16_t kCheckKind = 2;
  static constexpr int32_t kStockCheckQuery = 7;

  // The customer whose code is `code` at `date` (queryId kPartnerQuery; the kind and side the
  // callers pass are accepted and not used): one row, NTmsmResult and the customer's columns of
  // the version valid at the date (empty when there is none).
  virtual HRESULT OpenPartner(int16_t kind, int16_t side, int32_t queryId, const std::string& code,
                              int32_t date, ado::RecordsetPtr& rows) = 0;

  // By `kind` and `query`: (1, 9) the product row valid at `date`, no row when there is none;
  // (2, 7) one row whose NSmsmResult says whether the product's stock can be shown; (2, 10001)
  // the supplier as OpenPartner answers a customer, with NRmsmResult. Other pairs: E_INVALIDARG.
  virtual HRESULT Open(int16_t kind, int32_t query, const std::string& code, int32_t date,
                       ado::RecordsetPtr& rows) = 0;
};

// The employee valid at a date, with its department (EmployeeRecordComponent): the same answer
// as IEmployeeReader (kind 4 by code, 8 by history id).
class IEmployeeRecordReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{EA0F1F4B-43F1-47DA-AE9D-AE14C18DE013}");

  virtual HRESULT ReadEmployee(int16_t kind, int32_t employeeOldId, const std::string& text,
                               int32_t date, ado::RecordsetPtr& rows) = 0;
};

}  // namespace components
