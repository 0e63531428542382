// Interfaces of the history master readers: one partner, employee, product or warehouse as of a
// date or over a period. A version of a master holds for a date d when
// …RealStartDate <= d < …RealEndDate. Rows come in the master table's layout (NTmsm, NRmsm,
// Employee, NSmsm, NEms), ordered by history id and start date; no row is no failure.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"
#include "platform/components/interfaces/DataInterfaces.h"

namespace components {

using com::HRESULT;

// The customer version valid at a date (CustomerLookupComponent).
class ICustomerLookup : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{6BAD66D1-F6B6-42A0-9571-E032145C8B2A}");

  // Zero or one NTmsm row: NTmsmOldID = customerOldId, valid at `date`.
  virtual HRESULT ReadCustomer(int32_t customerOldId, int32_t date, ado::RecordsetPtr& rows) = 0;
  // The NTmsm rows whose code NTmsmTcd is exactly `code`, valid at `date` (zero or one on a
  // sound master). The code is a bound value: any text is only compared.
  virtual HRESULT ReadCustomerByCode(const std::string& code, int32_t date,
                                     ado::RecordsetPtr& rows) = 0;
};

// The supplier version valid at a date (SupplierLookupComponent).
class ISupplierLookup : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{5353ADC6-2C41-44FA-8FA0-96EA138B03DA}");

  virtual HRESULT ReadSupplier(int32_t supplierOldId, int32_t date, ado::RecordsetPtr& rows) = 0;
  // The NRmsm rows whose code NRmsmRcd is exactly `code`, valid at `date`.
  virtual HRESULT ReadSupplierByCode(const std::string& code, int32_t date,
                                     ado::RecordsetPtr& rows) = 0;
};

// The employee version valid at a date (EmployeeReaderComponent).
class IEmployeeReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{691E9080-AE43-40FE-B2C5-E1C96CC1AD08}");

  static constexpr int16_t kByCode = 4;   // EmployeeCode = text (a bound value, only compared)
  static constexpr int16_t kByOldId = 8;  // EmployeeOldID = employeeOldId

  // Zero or one Employee row valid at `date`: kind 4 the employee whose code is `text`, any other
  // kind (callers pass 8) the employee `employeeOldId`; the argument the kind does not use is
  // ignored.
  virtual HRESULT ReadEmployee(int16_t kind, int32_t employeeOldId, const std::string& text,
                               int32_t date, ado::RecordsetPtr& rows) = 0;
};

// Versions of a list of masters over a period: every version that holds on some day from
// `fromDate` to `toDate` (from == to: the version valid at that date). `count` ids from `ids`
// (null only with count 0: an empty answer); `flag` is accepted and not used.
class ICustomerPeriodReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{5C5BD75F-6A2A-40D5-AFA8-590A80ECB033}");

  virtual HRESULT ReadCustomers(const std::string& userContext, int32_t count, const int32_t* ids,
                                int32_t fromDate, int32_t toDate, int32_t flag,
                                ado::RecordsetPtr& rows) = 0;
};

class ISupplierPeriodReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{95238FAF-68B3-4AE3-B2EC-A3BEFDB23193}");

  virtual HRESULT ReadSuppliers(const std::string& userContext, int32_t count, const int32_t* ids,
                                int32_t fromDate, int32_t toDate, int32_t flag,
                                ado::RecordsetPtr& rows) = 0;
};

// Products (ProductMasterComponent), NSmsm rows.
class IProductReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{5FC9A29C-1E79-4AF6-AA56-26B6B4E8657B}");

  virtual HRESULT ReadProducts(const std::string& userContext, int32_t count, const int32_t* ids,
                               int32_t fromDate, int32_t toDate, int32_t flag,
                               ado::RecordsetPtr& rows) = 0;
  // ReadProducts with only the NSmsm columns `columns` (in that order, each once) of each row,
  // for a caller that takes a few columns of many products. An unknown column is E_INVALIDARG.
  virtual HRESULT ReadProductColumns(const std::string& userContext, int32_t count,
                                     const int32_t* ids, int32_t fromDate, int32_t toDate,
                                     std::span<const std::string_view> columns,
                                     ado::RecordsetPtr& rows) = 0;
  // Zero or one NSmsm row: the version of product `productOldId` valid at `date`.
  virtual HRESULT ReadProduct(const std::string& userContext, int32_t productOldId, int32_t date,
                              ado::RecordsetPtr& rows) = 0;
};

// Agreed unit prices per trade partner and product (PriceMasterComponent), NPms rows.
class IPriceMasterReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{6EA2FBAD-98F0-4BAE-806F-75EE9CF9AB20}");

  // The rows of side `side` (2 customers, 0 suppliers), partner and product valid at `date`,
  // by history id.
  virtual HRESULT ReadPrices(int16_t side, int32_t partnerOldId, int32_t productOldId, int32_t date,
                             ado::RecordsetPtr& rows) = 0;
};

// Rates per trade partner and rate group (RateMasterComponent), Kake rows. A rate KakeRate is a
// percentage of the price (80: 80 per cent); 0 means that no rate is registered.
class IRateMasterReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{42CCC323-EAEB-4061-90D3-011633A64566}");

  // The rows of side `side`, partner and rate group valid at `date`, by history id. `text` is
  // accepted and not used (callers pass an empty text).
  virtual HRESULT ReadRates(int16_t side, int32_t partnerOldId, int32_t groupOldId, int32_t date,
                            const std::string& text, ado::RecordsetPtr& rows) = 0;
};

// One product as of a date (ProductLookupComponent), NSmsm rows.
class IProductLookup : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{AF44EE2D-B543-4A7B-989F-91E490EFC35B}");

  static constexpr int16_t kByCode = 4;   // NSmsmScd = code
  static constexpr int16_t kByOldId = 8;  // NSmsmOldID = productOldId

  // The product version valid at `date`, found by `kind`; zero or one row. The argument the
  // kind does not use is ignored. E_INVALIDARG for any other kind.
  virtual HRESULT ReadProduct(int16_t kind, int32_t productOldId, const std::string& code,
                              int32_t date, ado::RecordsetPtr& rows) = 0;
};

// The account item entry settings (AccountEntryComponent): which account item (its history id
// HKKmkEntryKmkOldID) is entered for an entry kind and pattern, generally (target -1, target id
// 0) or for one target. HKKmkEntry rows.
class IAccountEntryReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{63237FF4-0CC4-471C-9071-62E999BDAC03}");

  // The settings of exactly that target, target id, kind and pattern valid at `date`. `reserved`,
  // `code` and `flag` (0, "" and -1 at every call) are accepted and not used.
  virtual HRESULT ReadEntries(int32_t reserved, int32_t target, const std::string& code,
                              int32_t targetId, int32_t kind, int32_t pattern, int32_t flag,
                              int32_t date, ado::RecordsetPtr& rows) = 0;
};

// Warehouses (ClassificationCodeComponent): NEms rows of NEmsDkbn 1, NEmsSkbn 41.
class IWarehouseReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{7200D58C-C40A-4D17-BBCC-7D768021360B}");

  virtual HRESULT ReadWarehouses(const std::string& userContext, int32_t count, const int32_t* ids,
                                 int32_t fromDate, int32_t toDate, int32_t flag,
                                 ado::RecordsetPtr& rows) = 0;
};

// Employee queries (EmployeeQueryComponent): a query object over Employee with its reference
// date set, opened through the component's IMasterQuery.
class IEmployeeQuery : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{E61A8D93-2D65-4C50-B1A2-DB09774A8CEA}");

  // `kind` 0 (the only one) asks for employees; E_INVALIDARG for others.
  virtual HRESULT GetQuery(int32_t kind, int32_t referenceDate, QueryConditionsPtr& query) = 0;
};

}  // namespace components
