// CNDfRegist: the registering class NUVOSVR.NUVONDfRegist of the sales slip server. Its COM
// methods (NDfRegistInterface.h) each run the framework's frame around a body (NDfRegist.cpp,
// framework::CBusinessObject::RunCall): a writing business call on the object's context, the
// caller's user context asked for afresh, the body run, a refusal or a COM error turned into the
// method's result with error information, and the vote. The
// services the insert, update, delete and approval bodies share are members too, each defined
// in the source file of its concept:
//
//   NDfRegist.cpp             the frame, the 25 methods, SetErrorText, IsCodeChanged
//   NDfRegistFlags.cpp        sticky notes, done flags, request flags
//   NDfRegistRecordLocks.cpp  record locks of the slips a screen edits
//   NDfRegistNumbering.cpp    numbering series, next unused number, key check
//   NDfRegistProjects.cpp     the product and project caches, the tax code table
//   NDfRegistMasterChecks.cpp masters valid at the slip dates, the journal closing date
//   NDfRegistRowWrites.cpp    header and line rows, transfer issue lines, related data,
//                             business results
//   NDfRegistRounding.cpp     fraction-handling settings
//   NDfRegistLineAmounts.cpp  order and shipment line amounts, order totals
//   NDfRegistRemainChecks.cpp remaining quantities of linked orders and shipments
//
// Services run inside the calling method's business call and throw: a refusal of their own as
// framework::StepFailure after storing its text (SetErrorText), a failing component or recordset
// as com::ComError. Yes-or-no checks answer true (valid) or false and write nothing.
//
// State: one caller at a time (the object context serialises calls). Kept between calls, also
// across pooled activations: the tax code table (filled once) and the caches below, which the
// saving roads refill.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Unknown.h"
#include "platform/complus/ObjectContext.h"
#include "platform/schema/SlipRecords.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/framework/BusinessObject.h"
#include "server/framework/ErrorText.h"
#include "server/framework/PJManager.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/sales/common/SalesMasterRows.h"

namespace nuvndfregist {

// The order lines a saving road works with, by NJucdID; indexing an id not held inserts a
// zeroed record.
using OrderLineMap = std::map<int32_t, nuvschema::OrderLineRecord>;

// The numbering series of a slip kind and class (NDenDkbn): purchase class 6 -> 16, sales
// class 5 -> 56, sales class 6 -> 55, every other pair the slip kind itself. The classes given a
// series of their own are exactly those whose keys CheckDuplicateKey checks.
int16_t GetNumberingKind(int16_t slipKind, int16_t slipClass);

class CNDfRegist : public com::Object<CNDfRegist, INUVONDfRegist, com::ISupportErrorInfo>,
                   public framework::CBusinessObject {
 public:
  // Slip numbers run from 1 to this; the number after it is 1.
  static constexpr int32_t kMaxDenno = 99'999'999;
  // Line amounts are held within ± this (CalcLineAmount); order totals beyond ± this are stored
  // as it.
  static constexpr int64_t kMaxAmount = 9'999'999'999;

  CNDfRegist();
  ~CNDfRegist() override;
  CNDfRegist(const CNDfRegist&) = delete;
  CNDfRegist& operator=(const CNDfRegist&) = delete;

  static const framework::ComponentIdentity& Identity();

  // ISupportErrorInfo: S_OK for INUVONDfRegist, S_FALSE for any other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVONDfRegist (NDfRegistInterface.h).
  com::HRESULT InsertNDenpyo(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                             com::IDispatch* pInsNDfRegNDenpyo, int16_t vbUpdateJournalNum,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) override;
  com::HRESULT DeleteNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                             int16_t nNDfhConditionClass, std::string_view bstrNDfhProgramClass,
                             int16_t nNDfhVendorType, std::string_view bstrIdentity,
                             int16_t vbLogical) override;
  com::HRESULT UpdateNFusen(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda,
                            int16_t nNDfFusenFlag, std::string_view bstrNDfFusenString,
                            std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType,
                            std::string_view bstrIdentity) override;
  com::HRESULT UpdateNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                             com::IDispatch* pUpNDfhRegNDenpyo, com::IDispatch* pUpNDfRegNDenpyo,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) override;
  com::HRESULT GetNDenno(int16_t nDkbn, int16_t nDenku, int16_t vbUpdate,
                         int32_t* plDenno) override;
  com::HRESULT UpdateNDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno) override;
  com::HRESULT InsertTaxAdjust(com::IDispatch* pInsTaxAdjust, std::string_view bstrProgramClass,
                               int16_t nVendorType, std::string_view bstrIdentity) override;
  com::HRESULT DeleteTaxAdjust(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo, int32_t lOldID,
                               std::string_view bstrProgramClass, int16_t nNDfhVendorType,
                               int16_t vbLogical, std::string_view bstrIdentity) override;
  com::HRESULT LockNDfRecord(int32_t lJucID, int32_t lNDfID, int32_t lDfID,
                             std::string_view bstrProgramID, std::string_view bstrComputerName,
                             com::Variant* pRlockingInfoJuc, com::Variant* pRlockingInfoNDf,
                             com::Variant* pnRlockJucId, com::Variant* pnRlockNDfId,
                             com::Variant* plRlocked) override;
  com::HRESULT UnlockNDfRecord(int32_t lRlockJucID, int32_t lRlockNDfID) override;
  com::HRESULT UpdateNSumi(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda, int16_t nNDfSumiFlg,
                           std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType,
                           std::string_view bstrIdentity, int32_t* plResult) override;
  com::HRESULT UpdateRequestFlg(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfhRequestFlg,
                                std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType,
                                std::string_view strIdentity) override;
  com::HRESULT UpdateRequestFlgForRequest(int16_t nKkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                          int32_t lOldID, int16_t nRequestFlg,
                                          std::string_view bstrNDfProgramClass,
                                          int16_t nNDfhVendorType,
                                          std::string_view bstrIdentity) override;
  com::HRESULT GetNextUnusedDenno(int32_t lDenno, int16_t nDkbn, int16_t nDenku, int16_t vbUpdate,
                                  int32_t* plDenno) override;
  com::HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nNDfhDkbn, int16_t vbApprove,
                             int32_t lNDfhID, std::string_view bstrUserID) override;
  com::HRESULT ApproveDenpyo2(std::string_view bstrIndentity, int16_t nNDfhDkbn, int16_t vbApprove,
                              int32_t lNDfhID, std::string_view bstrUserID,
                              std::string_view bstrComputerName, std::string_view bstrProgramClass,
                              int16_t nVendorType) override;
  com::HRESULT InsertNDenpyo2(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                              com::IDispatch* pInsNDfRegNDenpyo, int16_t vbUpdateJournalNum,
                              std::string_view bstrComputerName, std::string_view bstrProgramClass,
                              int16_t nVendorType, std::string_view bstrIdentity,
                              com::IDispatch** ppRetNDfh) override;
  com::HRESULT DeleteNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                              int16_t nNDfhConditionClass, std::string_view bstrComputerName,
                              std::string_view bstrNDfhProgramClass, int16_t nNDfhVendorType,
                              std::string_view bstrIdentity, int16_t vbLogical) override;
  com::HRESULT UpdateNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                              com::IDispatch* pUpNDfhRegNDenpyo, com::IDispatch* pUpNDfRegNDenpyo,
                              std::string_view bstrComputerName, std::string_view bstrProgramClass,
                              int16_t nVendorType, std::string_view bstrIdentity,
                              com::IDispatch** ppRetNDfh) override;
  com::HRESULT InsertTaxAdjust2(com::IDispatch* pInsTaxAdjust, std::string_view bstrComputerName,
                                std::string_view bstrProgramClass, int16_t nVendorType,
                                std::string_view bstrIdentity) override;
  com::HRESULT DeleteTaxAdjust2(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo, int32_t lOldID,
                                std::string_view bstrComputerName,
                                std::string_view bstrProgramClass, int16_t nNDfhVendorType,
                                int16_t vbLogical, std::string_view bstrIdentity) override;
  com::HRESULT ApproveDenpyo3(std::string_view bstrIndentity, int16_t nNDfhDkbn, int16_t vbApprove,
                              int32_t lNDfhID, std::string_view bstrUserID,
                              std::string_view bstrComputerName, std::string_view bstrProgramClass,
                              int16_t nVendorType, com::IDispatch** ppBusinessResult) override;
  com::HRESULT UpdateArrivalDate(int16_t nNDfhDkbn, int32_t lNDfhID, int32_t lNDfhYmd3,
                                 std::string_view bstrComputerName,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 std::string_view bstrIdentity,
                                 com::IDispatch** ppBusinessResult) override;
  com::HRESULT LockNDfRecord2(int32_t lJucID, int32_t lNDfID, int32_t lDfID, int32_t lDfID2,
                              std::string_view bstrProgramID, std::string_view bstrComputerName,
                              com::Variant* pRlockingInfoJuc, com::Variant* pRlockingInfoNDf,
                              com::Variant* pnRlockJucId, com::Variant* pnRlockNDfId,
                              com::Variant* pnRlockNDfId2, com::Variant* plRlocked) override;
  com::HRESULT UnlockNDfRecord2(int32_t lRlockJucID, int32_t lRlockNDfID,
                                int32_t lRlockNDfID2) override;

  // ---- Failures (NDfRegist.cpp) -------------------------------------------------------------

  // Stores `text` as the error text of the failing step (with the source position when the
  // registry value DebugMessage is on; a null text stores nothing) and returns hr unchanged.
  com::HRESULT SetErrorText(std::optional<std::string_view> text, com::HRESULT hr,
                            std::source_location where = std::source_location::current());
  // SetErrorText, then throws framework::StepFailure(hr).
  [[noreturn]] void Fail(com::HRESULT hr, std::optional<std::string_view> text,
                         std::source_location where = std::source_location::current());

  // 1 when `mode` is 1; otherwise whether the two codes differ once both are normalised (blanks
  // and control characters trimmed): 0 means the same code.
  int16_t IsCodeChanged(int16_t mode, std::string_view code1, std::string_view code2) const;

  // ---- Master caches (NDfRegistProjects.cpp) ------------------------------------------------
  // The caches the saving roads fill and read. Indexing a cache by an id it lacks inserts a
  // zeroed row; a plain find leaves it alone. The order lines hold, among the rest, each line's
  // quantity (NJucdSuryo) and cumulative quantity (NJucdRuikei).

  // Reads the products valid at `date` through the product master (NDFREG_E_CREATE_IF when it
  // cannot be created) and stores each row in the product cache.
  void LoadProducts(const std::vector<int32_t>& productOldIds, int32_t date);
  ProductCache& productCache() { return productCache_; }
  WarehouseCache& warehouseCache() { return warehouseCache_; }
  OrderLineMap& orderLineMap() { return orderLineMap_; }

  // ---- Projects and tax codes (NDfRegistProjects.cpp) ---------------------------------------

  // Loads the project cache with every project id of the slip (header NDfhPj2ID, NDfhPj3ID,
  // then per line NDfPj1ID..NDfPj3ID; only VT_I4 values above 0 count) that exists and, with
  // `endDateBound` not 0, has not ended before it. The cache then always holds the empty project
  // under id 0. `slipTables` is 0 (the sales slip tables) at every call. Recordsets may be null;
  // those with rows are left on their first row. Component failures are COM errors.
  void CheckSlipProjects(ado::Recordset* header, ado::Recordset* details, int16_t slipTables,
                         int32_t endDateBound);
  const framework::CPJManager& projects() const { return projects_; }

  // The tax code table (master query 21 of the tax code component), read once per object and
  // kept; an empty table is asked for again next time. A component that cannot be created is a
  // COM error (E_POINTER when it lacks the interface).
  void GetTaxRateTable(std::vector<nuvtools::TaxCodeRecord>& out);

  // ---- Master and date checks (NDfRegistMasterChecks.cpp) ----------------------------------
  // Each creates its components at its start (NDFREG_E_CREATE_IF when one cannot be created)
  // and reads the header's first row. The project cache must be loaded (CheckSlipProjects).

  // Customer-side slip (kinds 30, 50, 60): customer, for kind 50 its billing customer and, when
  // NDfhYmd3 is set and differs from NDfhYmd1, their validity at NDfhYmd3 too; then (unless the
  // class NDfhDenku is 7) employee, department, delivery destination and projects. A kind 50
  // slip dated before its shipment slip raises NDFREG_E_HEAD_INFO.
  bool CheckCustomerHeader(ado::Recordset& header);
  // Supplier-side slip (kinds 10, 20): supplier, for kind 10 its payee; then (unless class 7)
  // employee, department and projects.
  bool CheckSupplierHeader(ado::Recordset& header);
  // Transfer slip: both warehouses (NDfhNMithID issuing, NDfhNJuchID receiving) at NDfhYmd1.
  bool CheckWarehouse(ado::Recordset& header);
  // The class periods of a customer (supplier) row hold `date`, and so do its employee and the
  // employee's department when it names one (a partner without an employee is legal).
  bool CheckCustomerPeriod(const ado::Recordset& customer, int32_t date);
  bool CheckSupplierPeriod(const ado::Recordset& supplier, int32_t date);
  // The same for a partner whose master columns begin with `prefix` ("NTmsm", "NRmsm").
  bool CheckPartnerPeriod(const ado::Recordset& partner, const std::string& prefix, int32_t date);
  // True when the journal closing date is unset (0) or `date` lies after it.
  bool CheckJournalCloseDate(int32_t date);

  // ---- Numbering (NDfRegistNumbering.cpp) ---------------------------------------------------
  // Every read and write of a series runs in the calling method's transaction, which the
  // database serialises (it takes its write lock when the call begins): a number read and
  // stored in one call cannot be read by another call before that one ends.

  // The number after the stored one of the series of (kind, class), 1 after kMaxDenno (and for
  // a series without a row yet, or one holding a number below 0); with `store` not 0 the series
  // is set to it (its row created when missing). Answers S_OK.
  com::HRESULT GetNewDenno(int16_t slipKind, int16_t slipClass, int16_t store, int32_t& number);
  // Moves the series of (kind, class) up to `number`, creating its row when missing. A number at
  // or below the stored one changes nothing: every number up to the stored one may have been
  // handed out already, and setting the series back would hand them out again.
  // NDFREG_E_GET_DENNO for a number outside 1 .. kMaxDenno (nothing changed);
  // NDFREG_E_CREATE_SCHEMA when the NDen layout cannot be made.
  void SaveNDenNumber(int16_t slipKind, int16_t slipClass, int32_t number);
  // The first number from `start` that no stored slip of (kind, class) carries; 0 (nothing
  // stored) when the search answers no row. A number above kMaxDenno restarts the search at 1
  // once; NDFREG_E_GET_DENNO when that too finds none up to kMaxDenno. With `store` not 0 and a
  // number above 0 the series of the found row's kind and class is moved up to it
  // (SaveNDenNumber: a number found after the restart leaves it). Answers S_OK.
  com::HRESULT AssignDenno(int32_t start, int16_t slipKind, int16_t slipClass, int16_t store,
                           int32_t& number);
  // found: 1 when a reflected header (condition class 1) has the key (kind, class, number).
  com::HRESULT SlipKeyExists(int16_t slipKind, int16_t slipClass, int32_t number, int32_t& found);
  // Refuses (NDFREG_E_REPETITION_KEY) the header's key when it is taken and its kind and class
  // have a series of their own (purchase class 6, sales classes 5 and 6). Answers 0.
  com::HRESULT CheckDuplicateKey(ado::Recordset& header);

  // ---- Row writes (NDfRegistRowWrites.cpp) --------------------------------------------------

  // Writes the header rows (table 2005) through the field table; the header's NDfhID becomes the
  // new id and every line gets NDfNHedID = that id and NDfDfID = 0. NDFREG_E_RSCOUNT for a header
  // without rows.
  void InsertHeaderRecord(ado::Recordset* header, ado::Recordset* details);
  // Writes the lines (table 2004). NDFREG_E_RSCOUNT without rows.
  void InsertDetailRecords(ado::Recordset* details);
  // The issuing lines of a transfer slip: each line copied into a fresh NDf recordset as line
  // kind 72 on the issuing warehouse (NDfhNMithID) with cases, quantity and amount negated (0
  // where the line left them NULL).
  // Nothing is written. The caller owns the recordset.
  ado::RecordsetPtr MakeTransferIssueLines(ado::Recordset& header, ado::Recordset& details);
  // The related-data component's answer for the header (flag -1 added, 0 taken back).
  com::HRESULT UpdateRelatedData(ado::Recordset* header, int32_t flag);
  // The monthly totals server's answer (NUVONMonRegist, WriteNMonFromDenpyoEX) for the slip:
  // `normalUpdate` -1 adds its amounts, 0 takes them back.
  com::HRESULT WriteMonthlyTotals(int16_t slipKind, ado::Recordset* header, ado::Recordset* details,
                                  int16_t normalUpdate);
  // Raise mode: S_OK for a code of S_OK, else the code raised with `text` (described at
  // `where`). Result mode: a one-row "HResult" recordset (HResult, Message) handed to *result
  // (the caller owns it); answers the code.
  com::HRESULT MakeBusinessResult(bool raise, std::string_view text, com::HRESULT hr,
                                  ado::RecordsetPtr* result,
                                  std::source_location where = std::source_location::current());

  // ---- Fraction-handling settings (NDfRegistRounding.cpp) ----------------------------------

  // The company's setting for the side of a slip kind (sales side 50, 60, 80, 90), in the
  // partners' coding: a stored 0 answers 1, 1 answers 0, others as stored.
  int16_t GetCompanyRounding(int16_t slipKind);
  // The customer's (supplier's) NTmsmHasu (NRmsmHasu) valid at `date`, or its billing customer's
  // (payee's) when that is another one found at the date; 0 when the partner is not found.
  int16_t GetCustomerRounding(int32_t customerOldId, int32_t date);
  int16_t GetSupplierRounding(int32_t supplierOldId, int32_t date);

  // ---- Line amounts (NDfRegistLineAmounts.cpp) ----------------------------------------------
  // Amounts in proportion to a quantity divide by a quantity; a quantity of 0 leaves the amount
  // it scales unscaled, so a line without a quantity never stops a registration.

  // The outstanding amount of an order line row (NJucdZan).
  com::Currency CalcOrderLine(const ado::Recordset& orderLine);
  // The in-transit amount of a shipment line row, outer tax included (NSykdSekisouGaku).
  com::Currency CalcShipmentLine(const ado::Recordset& shipmentLine);
  // The amount of `quantity` at `unitPrice`, or the reference amount scaled by quantity /
  // reference quantity when the price is 0; with neither a price nor a reference quantity, the
  // reference amount's size with the quantity's sign (as it is for a quantity of 0). Rounded by
  // the company setting of the kind and held within -kMaxAmount .. kMaxAmount.
  com::Currency CalcLineAmount(int16_t slipKind, com::Currency quantity, com::Currency unitPrice,
                               com::Currency referenceQuantity, com::Currency referenceAmount);
  // Recomputes the order line row's amount (and for kind 80 cost, selling amount, tax and
  // profit) for its current NJucdSuryo; updates the row in place. Answers 0.
  com::HRESULT RecalcOrderAmounts(int16_t slipKind, com::Currency referenceQuantity,
                                  int32_t referenceDate, ado::Recordset& orderHeader,
                                  ado::Recordset& orderLine);
  // Recomputes NJuchKingaku1..3 of the order header row from its lines; updates the row.
  com::HRESULT CalcOrderTotals(ado::Recordset& orderHeader, ado::Recordset& orderLines);

  // ---- Remaining quantities (NDfRegistRemainChecks.cpp) ------------------------------------
  // A header or line recordset that is null or empty raises NDFREG_E_HEAD_INFO (the slip was
  // changed meanwhile). Quantities compare by absolute value against what the linked line has
  // left, which is nothing once it was delivered beyond its quantity; only goods lines (NDfMkbn 0)
  // count. A handed-back recordset belongs to the caller, on its first row.

  // Kinds 10 and 50, not approved, linked to an approved order: each line fits the order line's
  // remainder (compared as 0 with `noQuantityTest`).
  bool CheckOrderRemain(ado::Recordset* header, ado::Recordset* details, bool noQuantityTest,
                        bool handBack, ado::RecordsetPtr* orderLines);
  // An unreflected slip (condition class 0) of kind 10 or 50 linked to an order: each line fits
  // the ordered quantity. `orderLines` may be null (read here).
  bool CheckUnreflectedOrderQty(ado::Recordset& header, ado::Recordset& details,
                                ado::Recordset* orderLines);
  // An unreflected, unapproved sales slip linked to a shipment: each line fits the shipment
  // line's in-transit remainder.
  bool CheckShipmentRemain(ado::Recordset* header, ado::Recordset* details, bool noQuantityTest,
                           bool handBack, ado::RecordsetPtr* shipmentLines);

 private:
  // The frame of every method: runs `body` (answering the method's HRESULT) in a writing business
  // call on this object's context (framework::CBusinessObject::RunCall).
  template <class Body>
  com::HRESULT RunFrame(std::string_view method, Body&& body);
  // The body of a method whose road is not built yet: E_NOTIMPL with its text, nothing written.
  [[noreturn]] void NotBuiltYet(std::string_view method);

  // Bodies of the flag and lock methods (NDfRegistFlags.cpp, NDfRegistRecordLocks.cpp).
  com::HRESULT UpdateNFusenBody(int32_t slipId, int16_t slipKind, int16_t lineNumber, int16_t flag,
                                const std::string& text, const std::string& programClass);
  // The stored header of a slip, read to be rewritten (empty when there is none).
  ado::RecordsetPtr ReadStoredHeader(int32_t slipId, int16_t slipKind);
  com::HRESULT UpdateNSumiBody(int32_t slipId, int16_t slipKind, int16_t lineNumber, int16_t done,
                               const std::string& programClass, int32_t& result);
  com::HRESULT UpdateRequestFlgBody(int32_t slipId, int16_t slipKind, int16_t requestFlag,
                                    const std::string& programClass, int16_t vendorType,
                                    const std::string& identity);
  com::HRESULT UpdateRequestFlgForRequestBody(int16_t side, int32_t from, int32_t to,
                                              int32_t partnerOldId, int16_t requestFlag,
                                              const std::string& programClass, int16_t vendorType,
                                              const std::string& identity);
  com::HRESULT LockNDfRecordBody(int32_t orderId, int32_t slipId, int32_t journalId,
                                 int32_t journalId2, const std::string& programId,
                                 const std::string& computerName, com::Variant& orderHolder,
                                 com::Variant& slipHolder, com::Variant& orderLock,
                                 com::Variant& slipLock, com::Variant* journalLock2,
                                 com::Variant& locked);
  com::HRESULT UnlockNDfRecordBody(int32_t orderLock, int32_t slipLock, int32_t journalLock2);

  // Reads the series row of a series kind: its number, or nullopt when it has no row.
  std::optional<int32_t> ReadSeriesNumber(int16_t seriesKind);
  // Writes the series row, inserting it when `exists` is false.
  void WriteSeriesRow(int16_t seriesKind, int32_t number, bool exists);

  ProductCache productCache_;  // masters of the insert and update roads' checks
  WarehouseCache warehouseCache_;
  OrderLineMap orderLineMap_;                          // emptied at the start of every insert
  framework::CPJManager projects_;                     // rebuilt by every CheckSlipProjects
  std::vector<nuvtools::TaxCodeRecord> taxRateTable_;  // filled once per object
};

}  // namespace nuvndfregist
