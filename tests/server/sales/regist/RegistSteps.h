// The registering class's steps called one by one, as a case needs them: each forwards to its
// step with a call made of an empty user context (no method frame runs), an error text of its
// own, a registering object (for the user context asked afresh and the original caller) and
// caches of its own.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/schema/SlipRecords.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/framework/ErrorText.h"
#include "server/framework/PJManager.h"
#include "server/sales/regist/NDfRegist.h"
#include "server/sales/regist/NDfRegistApproval.h"
#include "server/sales/regist/NDfRegistApprovalLinks.h"
#include "server/sales/regist/NDfRegistArrivalDate.h"
#include "server/sales/regist/NDfRegistCaches.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace ndfregist_test {

using nuvndfregist::ProductCache;
using nuvndfregist::WarehouseCache;
namespace regist = nuvndfregist::regist;

// The date of the slips the registering tests write, and the end of an open period.
inline constexpr int32_t kSlipDate = 20240510;
inline constexpr int32_t kOpen = 99991231;

class RegistSteps {
 public:
  RegistSteps();

  // 1 when `mode` is 1; otherwise whether the two codes differ once both are normalised (blanks
  // and control characters trimmed): 0 means the same code.
  static int16_t IsCodeChanged(int16_t mode, std::string_view code1, std::string_view code2);

  // ---- Master caches and projects (NDfRegistProjects) ----------------------------------------
  // The caches the saving roads fill and read. Indexing a cache by an id it lacks inserts a
  // zeroed row; a plain find leaves it alone. The order lines hold, among the rest, each line's
  // quantity (NJucdSuryo) and cumulative quantity (NJucdRuikei).

  void LoadProducts(const std::vector<int32_t>& productOldIds, int32_t date);
  ProductCache& productCache() { return caches_.products; }
  WarehouseCache& warehouseCache() { return caches_.warehouses; }
  // `slipTables` is 0 (the sales slip tables) at every call.
  void CheckSlipProjects(ado::Recordset* header, ado::Recordset* details, int16_t slipTables,
                         int32_t endDateBound);
  const framework::CPJManager& projects() const { return caches_.projects; }
  // Copies the tax code table, read once per object, into `out`.
  void GetTaxRateTable(std::vector<nuvtools::TaxCodeRecord>& out);

  // ---- Master and date checks (NDfRegistMasterChecks) ----------------------------------------

  bool CheckCustomerHeader(ado::Recordset& header);
  bool CheckSupplierHeader(ado::Recordset& header);
  bool CheckWarehouse(ado::Recordset& header);
  bool CheckCustomerPeriod(const ado::Recordset& customer, int32_t date);
  bool CheckSupplierPeriod(const ado::Recordset& supplier, int32_t date);
  bool CheckJournalCloseDate(int32_t date);

  // The header check of the slip's side, then CheckLineMasters at NDfhYmd1 and NDfhYmd3;
  // refills the product and warehouse caches (NDfRegistLineMasters.h).
  bool CheckMasters(ado::Recordset& header, ado::Recordset& details);
  bool CheckLineMasters(ado::Recordset& details, int32_t slipDate, int32_t arrivalDate);
  // Whether the slip's accounts are set up for the journal link (NDfRegistAccountingLink.h).
  bool CheckAccountingLink(ado::Recordset& header, ado::Recordset& details);

  // ---- Header row (NDfRegistHeaderRow) -------------------------------------------------------

  // The new header row built from the client's (NDfRegistHeaderRow.h); the caller owns it.
  ado::RecordsetPtr BuildHeaderRow(int16_t nNDfhDkbn, ado::Recordset& clientHeader,
                                   int16_t vbUpdateJournalNum, std::string_view bstrProgramClass,
                                   int16_t nVendorType, int16_t approvalMode, int32_t replacedId);
  static com::Variant FillNullValue(const com::Variant& source, com::VarType type);
  com::HRESULT CreateOffsetSlip(int16_t nNDfhDkbn, ado::Recordset& header, ado::Recordset& details);

  // ---- Detail records and tax lines (NDfRegistDetailRecords, NDfRegistTaxLines,
  // NDfRegistIncludedTax) ----------------------------------------------------------------------

  std::vector<nuvschema::NDfLineRecord> BuildDetailRecords(int16_t nNDfhDkbn,
                                                           ado::Recordset& header,
                                                           ado::Recordset& details,
                                                           std::string_view bstrProgramClass,
                                                           int16_t nVendorType);
  // Answers the count the detail records' sizing takes off its skipped lines.
  int32_t AddMissingTaxLines(ado::Recordset& header, ado::Recordset& details);
  com::HRESULT InsertOrderTaxLines(std::string_view bstrProgramClass, int16_t nVendorType,
                                   ado::Recordset& orderHeader, ado::Recordset& orderLines);
  int32_t MakeAddedDetailLines(int16_t nNDfhDkbn, ado::Recordset& header, ado::Recordset& details,
                               ado::RecordsetPtr& added,
                               const std::vector<nuvtools::TaxCodeRecord>& taxRateTable,
                               std::string_view bstrProgramClass, int16_t nVendorType);

  // ---- Numbering (NDfRegistNumbering) --------------------------------------------------------
  // Those answering an HRESULT answer S_OK; the number comes back in `number` (`found`: 1 when
  // the key exists).

  com::HRESULT GetNewDenno(int16_t slipKind, int16_t slipClass, int16_t store, int32_t& number);
  void SaveNDenNumber(int16_t slipKind, int16_t slipClass, int32_t number);
  com::HRESULT AssignDenno(int32_t start, int16_t slipKind, int16_t slipClass, int16_t store,
                           int32_t& number);
  com::HRESULT SlipKeyExists(int16_t slipKind, int16_t slipClass, int32_t number, int32_t& found);
  com::HRESULT CheckDuplicateKey(ado::Recordset& header);

  // ---- Row writes (NDfRegistRowWrites) -------------------------------------------------------

  void InsertHeaderRecord(ado::Recordset* header, ado::Recordset* details);
  void InsertDetailRecords(ado::Recordset* details);
  ado::RecordsetPtr MakeTransferIssueLines(ado::Recordset& header, ado::Recordset& details);
  com::HRESULT UpdateRelatedData(ado::Recordset* header, int32_t flag);
  com::HRESULT WriteMonthlyTotals(int16_t slipKind, ado::Recordset* header, ado::Recordset* details,
                                  int16_t normalUpdate);
  com::HRESULT MakeBusinessResult(bool raise, std::string_view text, com::HRESULT hr,
                                  ado::RecordsetPtr* result,
                                  std::source_location where = std::source_location::current());

  // ---- Fraction-handling settings (NDfRegistRounding) ----------------------------------------

  int16_t GetCompanyRounding(int16_t slipKind);
  int16_t GetCustomerRounding(int32_t customerOldId, int32_t date);
  int16_t GetSupplierRounding(int32_t supplierOldId, int32_t date);

  // ---- Line amounts (NDfRegistLineAmounts) ---------------------------------------------------
  // RecalcOrderAmounts and CalcOrderTotals answer S_OK.

  com::Currency CalcOrderLine(const ado::Recordset& orderLine);
  com::Currency CalcShipmentLine(const ado::Recordset& shipmentLine);
  com::Currency CalcLineAmount(int16_t slipKind, com::Currency quantity, com::Currency unitPrice,
                               com::Currency referenceQuantity, com::Currency referenceAmount);
  com::HRESULT RecalcOrderAmounts(int16_t slipKind, com::Currency referenceQuantity,
                                  int32_t referenceDate, ado::Recordset& orderHeader,
                                  ado::Recordset& orderLine);
  com::HRESULT CalcOrderTotals(ado::Recordset& orderHeader, ado::Recordset& orderLines);

  // ---- Remaining quantities (NDfRegistRemainChecks) ------------------------------------------

  bool CheckOrderRemain(ado::Recordset* header, ado::Recordset* details, bool noQuantityTest,
                        bool handBack, ado::RecordsetPtr* orderLines);
  bool CheckUnreflectedOrderQty(ado::Recordset& header, ado::Recordset& details,
                                ado::Recordset* orderLines);
  bool CheckShipmentRemain(ado::Recordset* header, ado::Recordset* details, bool noQuantityTest,
                           bool handBack, ado::RecordsetPtr* shipmentLines);

  // ---- Stock and arrangement balances (NDfRegistStockBalance) --------------------------------

  com::HRESULT UpdateStockBalance(int16_t slipKind, ado::Recordset& header, ado::Recordset& details,
                                  std::string_view programClass, int16_t vendorType,
                                  int16_t stockSwitch);
  int16_t FindEstimateLink(int16_t slipKind, int32_t orderId, int32_t sourceOldId,
                           com::Currency& quantity, int32_t& estimateId);
  int32_t CountEstimateSlips(int32_t estimateId, int32_t ownOldId);

  // ---- Linked order slips (NDfRegistOrderLinks) ----------------------------------------------

  com::HRESULT UpdateOrderBalance(int32_t orderId, ado::Recordset& salesLines,
                                  std::string_view programClass, int32_t vendorType, bool takeBack,
                                  bool approval);
  com::HRESULT UpdateOrderBalanceOnUpdate(int32_t orderId, ado::Recordset& newLines,
                                          ado::Recordset& storedLines,
                                          std::string_view programClass, int32_t vendorType);
  com::HRESULT RevertOrderLines(int16_t orderKind, int32_t orderId, int32_t slipId,
                                std::string_view programClass, int32_t vendorType,
                                ado::Recordset& collected);
  com::HRESULT UpdateOrderSlip(int16_t orderKind, std::string_view programClass, int32_t vendorType,
                               int32_t recomputeTotals, int32_t orderId, ado::Recordset& headerRow);
  com::HRESULT AddOrderLineHaraiRuikei(int32_t orderLineId, com::Currency quantity, bool replace);

  // ---- Linked shipment slips (NDfRegistShipmentLinks) ----------------------------------------

  int32_t GetShipmentOrderID(int32_t shipmentId, int32_t& orderId);
  com::HRESULT ApplyShipmentLines(int16_t shipmentKind, int32_t shipmentId, int32_t salesDate,
                                  std::string_view programClass, int32_t vendorType,
                                  ado::Recordset& salesLines, ado::Recordset& touched);
  com::HRESULT ApplyShipmentLinesOnUpdate(int16_t shipmentKind, int32_t shipmentId,
                                          int32_t salesDate, std::string_view programClass,
                                          int32_t vendorType, ado::Recordset& newLines,
                                          int32_t slipId, ado::Recordset& touched);
  com::HRESULT RevertShipmentLines(int16_t shipmentKind, int32_t shipmentId, int32_t slipId,
                                   std::string_view programClass, int32_t vendorType,
                                   ado::Recordset& touched);
  com::HRESULT UpdateShipmentSlip(int16_t shipmentKind, std::string_view programClass,
                                  int32_t vendorType, int32_t shipmentId,
                                  ado::Recordset& headerRow);

  // ---- Approval's linked slips (NDfRegistApprovalLinks) --------------------------------------

  com::HRESULT ApplyApprovalToLinkedSlips(int32_t slipId, ado::Recordset& header,
                                          ado::Recordset& details, int16_t direction,
                                          std::string_view programClass, int16_t vendorType,
                                          regist::LinkedSlipRows& worked);

  // ---- Saving a slip made from a linked slip (NDfRegistLinkedBalances, ...OnUpdate, ...Reversal)

  com::HRESULT UpdateLinkedSlips(ado::Recordset& header, ado::Recordset& lines,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 int32_t fromUpdate);
  com::HRESULT UpdateLinkedSlipsOnUpdate(int32_t lReplacedID, ado::Recordset& header,
                                         ado::Recordset& lines, std::string_view bstrProgramClass,
                                         int16_t nVendorType);
  com::HRESULT LockLinkedPrograms(int16_t slipKind, int32_t slipId, int32_t orderId,
                                  int32_t shipmentId, std::string_view programClass,
                                  int16_t vendorType);
  // The order road's balances of UpdateLinkedSlips and UpdateLinkedSlipsOnUpdate
  // (NDfRegistLinkedBalances.h, NDfRegistLinkedBalancesOnUpdate.h); `pChanged` is set to 1 when
  // the order's quantities changed (the caller sets it to 0 first).
  com::HRESULT ApplyOrderLines(int16_t nOrderKind, int32_t lOrderID,
                               std::string_view bstrProgramClass, int16_t nVendorType,
                               ado::Recordset& lines, ado::Recordset& stockRows, int32_t& pChanged,
                               int32_t fromUpdate);
  com::HRESULT ApplyOrderLinesOnUpdate(int16_t nOrderKind, int32_t lOrderID, int32_t lReplacedID,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       ado::Recordset& lines, ado::Recordset& revertRows,
                                       ado::Recordset& applyRows, int32_t& pChanged);

  // ---- Approval's stock update (NDfRegistApprovalStock) ---------------------------------------

  com::HRESULT UpdateStockForOrderLines(int16_t slipKind, ado::Recordset* header,
                                        ado::Recordset* details, ado::Recordset* orderHeader,
                                        ado::Recordset* orderLines, int16_t slipState,
                                        std::string_view programClass, int16_t vendorType,
                                        int16_t stockSwitch, bool afterStep);
  com::HRESULT UpdateStockForShipmentLines(int16_t slipKind, ado::Recordset* header,
                                           ado::Recordset* details, ado::Recordset* shipmentHeader,
                                           ado::Recordset* shipmentLines, int16_t slipState,
                                           std::string_view programClass, int16_t vendorType,
                                           int16_t stockSwitch, bool afterStep);

  // ---- Approval (NDfRegistApproval) ----------------------------------------------------------
  // Raise mode with `result` null, result mode otherwise (regist::ApproveSlip).

  com::HRESULT ApproveSlip(const regist::ApprovalRequest& request, ado::RecordsetPtr* result);

  // ---- Arrival date (NDfRegistArrivalDate) ---------------------------------------------------
  // A refusal and the success are business results in `result` (regist::UpdateArrivalDate).

  com::HRESULT UpdateArrivalDateBody(const regist::ArrivalDateRequest& request,
                                     ado::RecordsetPtr& result);

  // ---- Offset counter slip on update (NDfRegistOffsetSlip) -----------------------------------

  com::HRESULT UpdateOffsetSlip(int16_t nNDfhDkbn, ado::Recordset& header, ado::Recordset& details);

  // ---- Transfer slips' issuing lines (NDfRegistRowWrites) ------------------------------------
  // RegistDetails writes them (after the slip's own lines) and, for a reflected header, moves
  // their stock; ApplyTransferStock writes nothing and moves their stock by `stockSwitch`.

  com::HRESULT RegistDetails(ado::Recordset& header, ado::Recordset& details,
                             std::string_view programClass, int16_t vendorType);
  com::HRESULT ApplyTransferStock(ado::Recordset& header, ado::Recordset& details,
                                  std::string_view programClass, int16_t vendorType,
                                  int16_t stockSwitch);

  // ---- Insert and delete roads (NDfRegistInsert, NDfRegistDelete) ---------------------------

  // The new slip's written header goes to `written` (NDfRegistInsert.h).
  com::HRESULT InsertNDenpyoBody(int16_t nNDfhDkbn, ado::Recordset* header, ado::Recordset* details,
                                 int16_t vbUpdateJournalNum, ado::RecordsetPtr& written,
                                 std::string_view bstrComputerName,
                                 std::string_view bstrProgramClass, int16_t nVendorType);
  // The lines written for a new slip, from BuildDetailRecords (NDfRegistInsert.h).
  ado::RecordsetPtr BuildDetailSet(int16_t nNDfhDkbn, ado::Recordset& header,
                                   ado::Recordset& details, std::string_view bstrProgramClass,
                                   int16_t nVendorType);
  // Retires the stored slip and takes its effects back (NDfRegistDelete.h).
  com::HRESULT DeleteNDenpyoBody(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                 int16_t nNDfhConditionClass, std::string_view bstrComputerName,
                                 std::string_view bstrProgramClass, int16_t vbLogical,
                                 bool deleteJournal, bool revertLinks, int16_t nVendorType,
                                 bool standalone);
  // The request flag of a slip updated (mode 1) or deleted (any other mode).
  static int16_t NextRequestFlag(int16_t mode, int16_t slipKind, int16_t slipClass,
                                 int16_t requestFlag);

  // ---- Tax adjustment slips (NDfRegistTaxAdjust) --------------------------------------------

  // Builds the slip from the client's tax rows and saves it through InsertNDenpyoBody.
  com::HRESULT InsertTaxAdjustBody(ado::Recordset* adjustment, std::string_view bstrComputerName,
                                   std::string_view bstrProgramClass, int16_t nVendorType);
  // Retires the partner's reflected tax adjustment slips of the period through DeleteNDenpyoBody;
  // `vbLogical` is not consulted (the delete is always logical).
  com::HRESULT DeleteTaxAdjustBody(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                   int32_t lOldID, std::string_view bstrComputerName,
                                   std::string_view bstrProgramClass, int16_t nNDfhVendorType,
                                   int16_t vbLogical);
  // ---- Update road (NDfRegistUpdate) ---------------------------------------------------------

  // The new version's written header goes to `written` (NDfRegistUpdate.h).
  com::HRESULT UpdateNDenpyoBody(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                 ado::Recordset* header, ado::Recordset* details,
                                 ado::RecordsetPtr& written, std::string_view bstrComputerName,
                                 std::string_view bstrProgramClass, int16_t nVendorType);

 private:
  nuvndfregist::RegistCall Call();

  const std::string context_;
  framework::ErrorText errorText_;
  com::ComPtr<nuvndfregist::CNDfRegist> object_;
  nuvndfregist::RegistCaches caches_;
};

}  // namespace ndfregist_test
