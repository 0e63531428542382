// CNDfRegist: the registering class NUVOSVR.NUVONDfRegist of the sales slip server, a thin
// orchestrator. Its COM methods (NDfRegistInterface.h) each run the framework's frame around a
// body (framework::CBusinessObject::RunCall): a writing business call on the object's context,
// the caller's user context asked for afresh, the body run, a refusal or a COM error turned into
// the method's result with error information, and the vote. The services the insert, update,
// delete and approval bodies share are members too; each forwards to a step of its own file,
// handing it what the steps share (RegistCall, NDfRegistCall.h):
//
//   NDfRegist.cpp              the frame and the 25 methods
//   NDfRegistServices.cpp      the members below, each forwarding to its step
//   NDfRegistFlags             UpdateNFusen, UpdateNSumi, UpdateRequestFlg(ForRequest) bodies:
//                              sticky notes, done flags, request flags
//   NDfRegistRecordLocks       LockNDfRecord(2), UnlockNDfRecord(2) bodies: record locks
//   NDfRegistNumbering         GetNewDenno, SaveNDenNumber, AssignDenno, SlipKeyExists,
//                              CheckDuplicateKey, GetNumberingKind: numbering series
//   NDfRegistProjects          LoadProducts, CheckSlipProjects, GetTaxRateTable: the product
//                              and project caches, the tax code table
//   NDfRegistMasterChecks      CheckCustomerHeader, CheckSupplierHeader, CheckWarehouse,
//                              CheckCustomerPeriod, CheckSupplierPeriod, CheckJournalCloseDate
//   NDfRegistRowWrites         InsertHeaderRecord, InsertDetailRecords, MakeTransferIssueLines,
//                              UpdateRelatedData, WriteMonthlyTotals, MakeBusinessResult
//   NDfRegistRounding          GetCompanyRounding, GetCustomerRounding, GetSupplierRounding
//   NDfRegistLineAmounts       CalcOrderLine, CalcShipmentLine, CalcLineAmount,
//                              RecalcOrderAmounts, CalcOrderTotals
//   NDfRegistRemainChecks      CheckOrderRemain, CheckUnreflectedOrderQty, CheckShipmentRemain
//   NDfRegistLinkedSlips       the linked order and shipment rows these steps read
//   NDfRegistHeaderRow         BuildHeaderRow, CreateOffsetSlip: the new header
//                              row with its number, the counter slip of an offset line
//   NDfRegistLineMasters       CheckMasters, CheckLineMasters: every master a slip names
//   NDfRegistAccountingLink    CheckAccountingLink: the accounts' journal link settings
//   NDfRegistDetailRecords     BuildDetailRecords: the line records of a slip's detail rows
//   NDfRegistTaxLines          AddMissingTaxLines, InsertOrderTaxLines: tax lines per rate
//   NDfRegistIncludedTax       MakeAddedDetailLines: the included-tax lines of a sales slip
//   NDfRegistStockBalance      UpdateStockBalance, FindEstimateLink, CountEstimateSlips: stock
//                              and arrangement balances
//   NDfRegistOrderLinks        UpdateOrderBalance(OnUpdate), RevertOrderLines, UpdateOrderSlip,
//                              AddOrderLineHaraiRuikei: the linked order slips
//   NDfRegistShipmentLinks     GetShipmentOrderID, ApplyShipmentLines(OnUpdate),
//                              RevertShipmentLines, UpdateShipmentSlip: the linked shipment slips
//   NDfRegistLinkedBalances    UpdateLinkedSlips: the linked slip of a slip saved reflected
//   NDfRegistLinkedBalancesOnUpdate  UpdateLinkedSlipsOnUpdate: the same by the difference of a
//                              new version (a service; the update road takes the stored version
//                              back whole and applies the new one instead)
//   NDfRegistLinkedReversal    LockLinkedPrograms: a deleted or replaced slip's quantities taken
//                              back out of its linked slip
//   NDfRegistOrderImages       what a take-over changed on an order beyond what it sold, kept to
//                              be put back
//   NDfRegistApprovalLinks     ApplyApprovalToLinkedSlips: an approval's effect on the order
//                              and shipment slips the slip was made from
//   NDfRegistApprovalStock     UpdateStockForOrderLines, UpdateStockForShipmentLines: what an
//                              approval hands the stock update
//   NDfRegistApproval          ApproveSlip: the approval bodies of ApproveDenpyo(2, 3)
//   NDfRegistArrivalDate       UpdateArrivalDateBody: the arrival date of a stored sales slip
//   NDfRegistOffsetSlip        UpdateOffsetSlip: the counter slip of an offset line on update
//   NDfRegistTaxAdjust         InsertTaxAdjustBody, DeleteTaxAdjustBody: tax adjustment slips
//   NDfRegistUpdate            UpdateNDenpyoBody: a stored slip replaced by a new version
//   NDfRegistSaveSteps         the checks, journal slips and effects insert and update share
//
// Each step's contract is on its declaration in its header. Services run inside the calling
// method's business call and throw: a refusal of their own as framework::StepFailure after
// storing its text (SetErrorText), a failing component or recordset as com::ComError. Yes-or-no
// checks answer true (valid) or false and write nothing.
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
#include "server/sales/regist/NDfRegistApproval.h"
#include "server/sales/regist/NDfRegistArrivalDate.h"
#include "server/sales/regist/NDfRegistCaches.h"
#include "server/sales/regist/NDfRegistLineAmounts.h"
#include "server/sales/regist/NDfRegistNumbering.h"

namespace nuvndfregist {

struct RegistCall;

class CNDfRegist : public com::Object<CNDfRegist, INUVONDfRegist, com::ISupportErrorInfo>,
                   public framework::CBusinessObject {
 public:
  // Slip numbers run from 1 to this; the number after it is 1.
  static constexpr int32_t kMaxDenno = regist::kMaxDenno;
  // Line amounts are held within ± this (CalcLineAmount); order totals beyond ± this are stored
  // as it.
  static constexpr int64_t kMaxAmount = regist::kMaxAmount;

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

  // ---- Failures (NDfRegistServices.cpp) ------------------------------------------------------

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

  // ---- Master caches and projects (NDfRegistProjects) ----------------------------------------
  // The caches the saving roads fill and read. Indexing a cache by an id it lacks inserts a
  // zeroed row; a plain find leaves it alone. The order lines hold, among the rest, each line's
  // quantity (NJucdSuryo) and cumulative quantity (NJucdRuikei).

  void LoadProducts(const std::vector<int32_t>& productOldIds, int32_t date);
  ProductCache& productCache() { return caches_.products; }
  WarehouseCache& warehouseCache() { return caches_.warehouses; }
  OrderLineMap& orderLineMap() { return caches_.orderLines; }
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
  // UpdateStockBalance reads and lowers the order lines of orderLineMap().

  com::HRESULT UpdateStockBalance(int16_t slipKind, ado::Recordset& header, ado::Recordset& details,
                                  std::string_view programClass, int16_t vendorType,
                                  int16_t stockSwitch, ado::Recordset* linkedLines = nullptr,
                                  ado::Recordset* orderLines = nullptr);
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
                                          ado::RecordsetPtr& orderHeader,
                                          ado::RecordsetPtr& orderLines,
                                          ado::RecordsetPtr& shipmentHeader,
                                          ado::RecordsetPtr& shipmentLines);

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
  // The frame of every method: runs `body` (answering the method's HRESULT) in a writing business
  // call on this object's context (framework::CBusinessObject::RunCall).
  template <class Body>
  com::HRESULT RunFrame(std::string_view method, Body&& body);
  // What the steps share for one member call (NDfRegistCall.h).
  RegistCall Call();

  RegistCaches caches_;  // kept between calls (NDfRegistCaches.h)
};

}  // namespace nuvndfregist
