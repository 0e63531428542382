// The document of the sales slip screen: the slip on the form (its store, which the screen's
// parts are given), the screen's message boxes, the server calls over the slip, the record-lock
// ids held for it, and the queue through which slips are registered in the background.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "client/common/DeliveryNoteSettings.h"
#include "client/sales/LineCalls.h"
#include "client/sales/MasterLists.h"
#include "client/sales/PrintCalls.h"
#include "client/sales/SalesSlipRecords.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipDivisions.h"
#include "client/sales/SlipFigures.h"
#include "client/sales/SlipLoading.h"
#include "client/sales/SlipLookups.h"
#include "client/sales/SlipRegistration.h"
#include "client/sales/SlipSearchCondition.h"
#include "client/sales/SlipText.h"
#include "client/slipkit/RecordLocks.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/tools/TaxCodeRecord.h"
#include "platform/ui/Document.h"
#include "platform/ui/Types.h"

namespace ui {
class CView;
}
namespace slipkit {
template <class Item>
class RegistQueue;
}

namespace j6360 {

struct FormFlags;
struct SourceState;
struct BuiltSlip;

class SlipAmounts;
class SlipReferences;
struct RegistItem;
using RegistQueue = slipkit::RegistQueue<RegistItem>;

class CJ6360Doc : public ui::CDocument, public LineCalls, public PrintCalls {
 public:
  static constexpr int kLines = SalesSlip::kLines;
  static constexpr int kTaxPeriods = SalesSlipStore::kTaxPeriods;

  CJ6360Doc();
  ~CJ6360Doc() override;

  bool OnNewDocument() override;
  void OnCloseDocument() override;

  // The slip on the form and the screen's boxes, which the parts are given.
  SalesSlipStore& store() override { return store_; }
  const slipkit::ScreenMessages& messages() const override { return messages_; }

  // The slip buffers (SalesSlipStore): every operation taking a buffer uses the working slip
  // when given none.
  SalesSlip& working() { return store_.working(); }
  SalesSlip& saved() { return store_.saved(); }
  void InitSlipBuffer(SalesSlip* buffer = nullptr) { store_.InitSlipBuffer(buffer); }
  void ClearSlipLines(SalesSlip* buffer = nullptr);
  void PresetTaxLines();
  void ClearSlip();
  void SaveSlip() { store_.SaveSlip(); }
  int IsModified() const { return store_.IsModified(); }
  SalesSlipLine* GetRowPtr(int n) { return store_.GetRowPtr(n); }
  void SetRow(int n, const SalesSlipLine& line) { store_.SetRow(n, line); }
  // Makes room for an empty line at n. A slip whose last line holds data is refused with a
  // message (false): no line is ever dropped.
  bool InsertRow(int n);
  void DeleteRow(int n) { store_.DeleteRow(n); }

  int CountUsedRows() { return store_.CountUsedRows(); }
  int UpdateRowUsed(int n) { return store_.UpdateRowUsed(n); }
  void RecountUsedRows() { store_.RecountUsedRows(); }
  int usedRows() const { return store_.usedRows(); }
  const std::array<int32_t, kLines>& usedFlags() const { return store_.usedFlags(); }
  int16_t GetEditMode() const { return store_.GetEditMode(); }
  void SetEditState(int16_t state) { store_.SetEditState(state); }

  // The product's tax codes kept per line.
  void SetProductTaxKind(int16_t code) { store_.SetProductTaxKind(code); }
  int16_t SaveRowTaxKind(int n) { return store_.SaveRowTaxKind(n); }
  int16_t GetRowTaxKind(int n) const { return store_.GetRowTaxKind(n); }
  void SetProductKomi2(int16_t code) { store_.SetProductKomi2(code); }
  int16_t SaveRowKomi2(int n) { return store_.SaveRowKomi2(n); }
  int16_t GetRowKomi2(int n) const { return store_.GetRowKomi2(n); }
  void SetProductReducedTax(int16_t sales, int16_t purchase) {
    store_.SetProductReducedTax(sales, purchase);
  }
  void SaveRowReducedTax(int n) { store_.SaveRowReducedTax(n); }
  int16_t GetRowReducedTaxHan(int n) const { return store_.GetRowReducedTaxHan(n); }
  int16_t GetRowReducedTaxShi(int n) const { return store_.GetRowReducedTaxShi(n); }
  CustomerBlock& customer() { return store_.customer(); }
  int32_t CustomerLimitDate() const { return store_.CustomerLimitDate(); }
  ProductBlock& product() { return store_.product(); }

  // Tax periods: positions 1 to 9 are searched by date.
  std::array<TaxPeriod, kTaxPeriods>& taxPeriods() { return store_.taxPeriods(); }
  void SelectTaxPeriod(int32_t date) { store_.SelectTaxPeriod(date); }
  int taxPeriodIndex() const { return store_.taxPeriodIndex(); }
  Currency GetTaxRate(int32_t date, int useRates, int reduced) const {
    return store_.GetTaxRate(date, useRates, reduced);
  }
  bool IsSameTaxPeriod(int32_t date1, int32_t date2) const {
    return store_.IsSameTaxPeriod(date1, date2);
  }

  // A stored slip: LoadSlip reads it (by old id, or by id with old id 0) with its customer into
  // the working slip, which becomes the saved one; a failure or a slip the screen cannot hold is
  // shown and changes nothing (false). SetEditMode then decides how far it may be changed and
  // takes its record locks when it may.
  bool LoadSlip(int32_t oldId, int32_t id);
  void SetEditMode();
  // 1 when every lock was granted (the ids kept), 0 when one is held elsewhere: the holder's
  // lock ids in the out values, nothing kept.
  int LockSlipRecords(int32_t orderId, int32_t shipmentId, int32_t slipId, int32_t journalId,
                      int32_t journalId2, int32_t* heldOrder, int32_t* heldSlip,
                      int32_t* heldShipment);
  // Releases every record lock held for the slip and clears the ids, a failed release
  // notwithstanding; false after a reported failure.
  bool UnlockRecords();
  // The header row and the detail rows of a slip from the server into the working slip; a slip
  // the screen cannot hold throws com::ComError before any line changes.
  void ReadHeaderRs(const ado::Recordset& rows);
  void ReadDetailRs(ado::Recordset& rows);
  void ReadCustomerRs(const ado::Recordset& rows) { store_.ReadCustomerRs(rows); }
  int32_t rightsWord() const { return statusWords_[0]; }
  int32_t statusWord() const { return statusWords_[1]; }
  int32_t journalWord() const { return statusWords_[2]; }
  // 1 forbids registering the arrival date alone.
  uint8_t GetEditFlag() const { return store_.GetEditFlag(); }

  // A slip made from the estimate (90), order-received (80) or shipment (25) slip the header
  // links to, its source locked while it is on the form: 0 taken over; 1 the server built
  // nothing; 3 nothing to take over; 4 the source is held by another screen; 5 a failure (not
  // shown); 6, 7, 9 the estimate, order-received or shipment slip is not reflected; 10 the
  // shipment is dated after the sale. Any code but 0 leaves the slip as it was.
  int TakeOverLinkedSlip(int16_t kind, int32_t number);
  // A shipment slip another screen hands over with its customer: the codes above, and 11 when
  // the customer cannot be used.
  struct ShipmentRequest {
    int32_t shipmentId = 0;
    int32_t date = 0;
    int32_t number = 0;
    int32_t customerOldId = 0;
    std::u16string customerCode;
  };
  int TakeOverShipment(const ShipmentRequest& request);
  // The date whose consumption-tax rates the taken-over slip's lines carry (the source slip's
  // date, when the company takes rates at the source's date); 0 when none: a slip not taken
  // over, or rates of the sales date.
  int32_t TakeOverTaxDate() const { return takeOverTaxDate_; }
  bool OrderSourceApproved() const { return store_.OrderSourceApproved(); }
  bool ShipmentSourceApproved() const { return store_.ShipmentSourceApproved(); }
  void ClearSourceApproved() { store_.ClearSourceApproved(); }
  void NoteSourceApproved(bool order, bool shipment) { store_.NoteSourceApproved(order, shipment); }
  // The locks of the order-received and shipment slips this slip comes from: true when taken;
  // a lock another screen holds leaves the id as it was (false).
  bool LockLinkedOrderSlip(int32_t orderId);
  bool LockLinkedShipmentSlip(int32_t shipmentId);
  // Releases one of the two (cleared when released); false after a reported failure.
  bool ReleaseLinkedSlipLock(int32_t& lockId);
  // Both, each whatever became of the other.
  bool ReleaseLinkedSlipLocks();
  int32_t& orderSlipLockId() { return takeOverLockId_; }
  int32_t& shipmentSlipLockId() { return shipmentLockId_; }
  // 1 approved, 0 not (or no slip named), -1 the state could not be read (reported): the
  // caller stops the change.
  int CheckOrderSlipState(int32_t orderId);
  int CheckShipmentSlipState(int32_t shipmentId);
  // Whether the slip may be deleted as far as its sources go (a closed order-received slip, or
  // an ended shipment, keeps it), and whether lines taken over may be deleted; false after a
  // reported failure.
  bool CanDeleteSlip();
  bool CanDeleteRow();
  // Turns the slip on the form into a new slip with the same content: its locks are given up and
  // every tie to the stored slip it came from is cleared. The copy counts as changed.
  void CopySlip();
  // The slip carries an approval: a check date and a checking user.
  bool IsApproved() const { return store_.IsApproved(); }
  // Deletes the stored slip on the form on the server; false after a reported failure.
  bool DeleteSlip();
  // 1 when the typed slip number of the working slip is free on the server, 0 when it is taken
  // or after a reported failure.
  int CheckSlipNumber();
  // The clerk's input settings dialog, offering this screen's switches and those of the project
  // classes in use: 1 once it was shown (whatever the answer), 0 after a reported failure.
  int OpenInputConfig();
  // Registering or deleting a slip in a closed period (stock carried over, billing closed) asks
  // the clerk first: 1 to go on, 0 when the answer was no. `stored`: the slip as loaded counts.
  int CheckClosedPeriod(bool stored);
  // The same question before the approval of the slip shown changes: 1 to go on, 0 on no.
  int ConfirmApprovalChange();
  // The company's approval mode of sales slips, read at each call; after a reported failure 1,
  // so the clerk is asked rather than not.
  int16_t ApprovalConfirmation();
  bool ApproveRequested() const { return approveRequest_; }
  // Projects 2 and 3 are the slip's, kept in the header, when the company uses them (the
  // registration refuses lines whose projects differ from the header's).
  bool ProjectKeptInHeader(int projectClass) const;
  // Every line with a product takes the header's projects 2 and 3 when either is kept there.
  void CopyHeaderProjectsToRows();
  // The masters made afresh, at start and for the refresh command: the master objects (message
  // 386 when one cannot be made), then the lists the document keeps, the project classes, the
  // item names and the tax codes (469). False with the message in `messageId`; the failure is
  // not shown.
  bool RefreshMasters(int* messageId);
  // The document's master objects, which the form's lookups and reference windows use.
  SlipReferences& references() { return *references_; }

  // What the form types into the slip, by field code (see SlipFieldValues); a value that cannot
  // take the field's type throws com::ComError and the field keeps its value.
  void SetFieldValue(int code, int line, const com::Variant& value) {
    store_.SetFieldValue(code, line, value);
  }
  // The warehouse of an organisation (false when there is no such organisation) and a
  // warehouse's id by code, from the master readers at the slip date; failures throw
  // com::ComError.
  bool GetOrganisationWarehouseCode(std::u16string& warehouse, std::u16string_view organisation);
  int32_t GetWarehouseOldID(std::u16string_view code);
  static std::u16string ChooseWarehouseCode(std::u16string_view product,
                                            std::u16string_view organisation);
  // A grid number grouped for display, empty for zero; a text trimmed as the screen keeps it.
  static std::string FormatNumberText(std::string_view number, size_t count);
  static std::string NormalizeText(std::string_view text);

  // The line's gross profit into NDfArari; its profit rate in per cent.
  Currency CalcRowGrossProfit(int n) { return figures_.CalcRowGrossProfit(n); }
  // Line n's pieces per case, cases, quantity and six items worked out by its product's sales
  // expression (the line calculator) after the grid column `key` changed; false when nothing
  // came back (no expression, or a failure, which is reported) and the line is as it was.
  bool CalcRowByExpression(int n, std::string_view key, bool firstEntry) override;
  // Up to five earlier prices of the line's product for the slip's customer; a failure gives
  // none, unreported.
  struct DispPriceRecord {
    int32_t saleDate = 0;
    Currency price;
    std::u16string tax;
    Currency cost;
    Currency standardPrice;
    std::u16string name;
  };
  std::vector<DispPriceRecord> GetDispPrice(int n);
  // The product's reference prices for the unit-price rate calculation, in the line's tax
  // treatment and price decimals, with the customer's rate (tenths of a per cent): 1, or 0 when
  // the product is not there or a failure was shown.
  struct RateCalcData {
    int16_t rate = 0;
    Currency standardPrice;
    std::array<Currency, 5> sellingPrices{};
    Currency cost;
    int16_t decimals = 0;
  };
  int32_t GetRateCalcData(int n, RateCalcData& data);

  // The lines of the newest slip the login user entered, copied into the slip on the form: 1, or
  // 0 with message 1788 (no such slip) or 881 (its lines could not be read).
  int LoadPrevSlipRows(int* messageId);
  // The lines of stored slip `oldId` into the slip on the form (its header, edit state and
  // saved copy stay); 0 after a shown failure.
  int ReadSlipRows(int32_t oldId);
  // The slip on the form with today's master values; it counts as changed. 0 after a shown
  // failure, the slip as it was.
  int LoadLatestMasters();

  // Paging through the stored slips: true when a slip was loaded; a message number for the
  // view in `messageId` (1788 none, 881 the load failed, 353 a lock not released).
  bool MovePrevSlip(bool fromCurrent, int* messageId);
  bool MoveNextSlip(bool fromCurrent, int* messageId);
  void WriteSearchConditionRs(SlipSearchCondition condition, ado::Recordset& rows);
  SlipSearchCondition& searchCondition() { return searchCondition_; }
  void SetNavigationPrepared(bool prepared) { navigationPrepared_ = prepared; }
  // Paging shows only the login user's slips.
  void SetOwnSlipsOnly(bool on) { ownSlipsOnly_ = on; }

  // Record locks held for the slip.
  void ClearRlockIds();
  void SetRlockIds(int32_t juc, int32_t ndf, int32_t ndf2, int32_t shipment);
  int32_t GetRlockJucId() const { return rlockJucId_; }
  int32_t GetShipmentLockId() const { return shipmentLockId_; }
  int32_t GetRlockNDfId() const { return rlockNDfId_; }
  int32_t GetRlockNDfId2() const { return rlockNDfId2_; }
  bool HoldsRecordLocks() const {
    return rlockNDfId_ != 0 || rlockNDfId2_ != 0 || rlockJucId_ != 0 || shipmentLockId_ != 0;
  }

  // Amounts (SlipAmounts over the working slip and its used lines).
  SlipAmounts& amounts() { return *amounts_; }
  void SetTaxCodes(std::vector<nuvtools::TaxCodeRecord> codes) { taxCodes_ = std::move(codes); }
  const std::vector<nuvtools::TaxCodeRecord>& taxCodes() const { return taxCodes_; }
  // The slip's figures (SlipFigures over the store).
  SlipFigures& figures() { return figures_; }
  void UpdateRowTaxFlag(int n) { figures_.UpdateRowTaxFlag(n); }
  void RecalcAllRows() { figures_.RecalcAllRows(); }
  void PrepareRowDates() { figures_.PrepareRowDates(); }
  void CalcTaxLines() { figures_.CalcTaxLines(); }
  void CalcInnerTaxTotal() { figures_.CalcInnerTaxTotal(); }
  Currency SumRowAmounts() const { return figures_.SumRowAmounts(); }
  int CheckAmountRange1(Currency a, Currency b, int16_t code, Currency& result) {
    return figures_.CheckAmountRange1(a, b, code, result);
  }
  int CheckAmountRange2(Currency a, Currency b, int16_t code, Currency& result) {
    return figures_.CheckAmountRange2(a, b, code, result);
  }
  int CheckAmountRange3(Currency a, Currency b, int16_t code, Currency& result) {
    return figures_.CheckAmountRange3(a, b, code, result);
  }
  int CheckTotalsRange(int32_t& message) const { return figures_.CheckTotalsRange(message); }
  std::optional<Currency> CalcDiscountReverse(int kind, Currency target, int n,
                                              Currency grossTotal) {
    return figures_.CalcDiscountReverse(kind, target, n, grossTotal);
  }
  void AssignTaxLineProducts() { figures_.AssignTaxLineProducts(); }
  void NumberLines() { figures_.NumberLines(); }

  // The registration queue.
  RegistQueue& queue() { return *queue_; }
  const RegistItem* PeekRegistItem();
  int RemoveRegistItem();
  void WaitRegistThread() override;
  // The run flag: set from construction until WaitRegistThread stops the worker, when the
  // screen is closing and the form's late events are to change nothing.
  bool running() const override { return running_; }
  // Whether a delivery note is printed after each registration (the area's settings), and
  // the clerk's answer to print this stored slip when it is registered again.
  void SetPrintAfterRegist(bool on) { printAfterRegist_ = on; }
  bool PrintAfterRegistOn() const { return printAfterRegist_; }
  // The area's delivery-note keys the document keeps: a note after each registration
  // ("n_tsudo" 1) and the output kind of the prints ("n_output": 3 print, 15 custom output).
  // Read when the form starts and again after the delivery-note settings dialog, not at each
  // print: the screen prints as it was set, whatever another screen wrote since.
  void LoadDeliveryNoteSettings() override;
  int32_t OutputKind() const override { return outputKind_; }
  void SetPrintThisSlip(bool on) { printThisSlip_ = on; }
  // Starts the registration worker: each queued slip goes to the front, its number to the view.
  void StartRegistWorker();
  // Registers one queued slip (on the worker); a failure is reported.
  void RegistQueuedSlip(const RegistItem& item);
  // The copy and paste text of detail lines, with the document's per-line codes and the user's
  // right to see costs. Reading gives 1 when text line k was taken into line n; otherwise line n
  // is empty (0), after a message when the text line was too long to read whole, carries an
  // amount beyond a slip's range (1802 to 1804) or its product cannot be used. A pasted product
  // goes through the product lookup of a typed one: it must be usable on the slip and carry its own
  // code; the product master gives its stock class and tax codes, and its cost to a user who does
  // not see costs.
  void AppendDetailLineText(std::u16string& text, int n, const RegistItem* item) const;
  int ReadDetailLineText(std::u16string_view text, int n, int k);
  // Appends the failed slip to the failure log; a log that cannot be written is reported,
  // since the entry is the slip's only copy. False then.
  bool WriteFailureLog(const RegistItem& item, const com::ComError& error);
  // Whether the working slip may be registered: 0 with the reason's text in `message` (an
  // empty slip, a stored slip unchanged when `checkModified`, totals out of range, the
  // accounting link's refusal); 1 with its tax lines settled.
  int PrepareRegist(bool checkModified, std::string* message);
  int CheckAccountingLink();

  // Queues a copy of the working slip with the lock ids held for it (they move into the copy).
  void QueueWorkingSlip(bool approve);
  // Registers the working slip: queued for the worker, or at once on this thread after the
  // slips queued before it. 0 when refused (lines of other projects than the header's; the
  // locks the slip held are released), else 1.
  int RegisterSlip(bool atOnce);
  void SetApproveRequest(bool approve) { approveRequest_ = approve; }
  // The slip number drawn from the server for the new slip on the form.
  void SetDrawnSlipNumber(int32_t number) { store_.SetDrawnSlipNumber(number); }
  int32_t LastRegisteredId() const { return lastRegisteredId_; }
  // The lock of an order-received slip taken over into this slip.
  void SetTakeOverLockId(int32_t id) { takeOverLockId_ = id; }
  int32_t GetTakeOverLockId() const { return takeOverLockId_; }

  void SetView(ui::CView* view) { view_ = view; }
  // The form's flags, which tell whom a queued slip is made for (null: the document alone).
  void SetFormFlags(const FormFlags* flags) { formFlags_ = flags; }
  void PostRegisteredNumber(int32_t number, bool updated = false);
  void PostRegistEvent(ui::LPARAM lParam, ui::WPARAM wParam);
  // Asks the view to print slip `id` when a note is printed after each registration.
  void PrintAfterRegist(int32_t id, int16_t formOverride);
  const std::string& computerName() const { return computerName_; }

  // Start-up lookups; failures are reported (ReportComError) and leave the defaults.
  // The tax periods and the tax-line rates from the front, then the tax lines preset from them;
  // false after a reported failure.
  bool LoadTaxRates();
  // 0 loaded, 1 the company has no term, 2 a failure (reported).
  int32_t LoadLatestCompanyTerm();
  void LoadUserAuthority();
  // The project classes and the expansion item names of the form; failures go to the caller
  // (com::ComError).
  void LoadProjectClasses();
  void LoadUserItemNames();
  const std::array<ProjectClass, 3>& projectClasses() const { return lists_.projectClasses; }
  const std::array<std::u16string, 6>& itemNames() const { return lists_.itemNames; }
  // The slip classes with their names (loaded with the lookups above).
  // The lists kept of the masters (MasterLists).
  const MasterLists& lists() const { return lists_; }
  SlipDivisions& slipDivisions() { return lists_.slipDivisions; }
  // 1 when the stock carry-over date was read, 0 after a reported failure (the date stays).
  int LoadStockCarryOverDate();
  // The company's tax code master, which gives a tax code its kind.
  void LoadTaxCodes();
  int32_t LatestTermEndDate() const { return latestTermEndDate_; }
  int16_t UserAuthorityArari() const { return lists_.userAuthorityArari; }
  void SetUserAuthorityArari(int16_t value) { lists_.userAuthorityArari = value; }
  int32_t StockCarryOverDate() const { return stockCarryOverDate_; }
  void SetStockCarryOverDate(int32_t date) { stockCarryOverDate_ = date; }
  // The rights of a user for this screen; failures go to the caller (com::ComError).
  bool HasApprovalRight(const std::string& userId, const std::string& secondUserId) const;
  bool HasUserRight(const std::string& userId) const;
  std::string GetUserShortName(const std::string& userId) const;
  // The one report of a failed server or component call.
  void ReportComError(const com::ComError& error) const { messages_.ShowComError(error); }
  // The report of a failed registration: shown at once on the UI thread; from the worker it
  // waits for the view, which shows it through ShowPendingReports.
  void ReportRegistFailure(const com::ComError& error);
  void ShowPendingReports();

  // Shows message `number` over the view, as the screen's boxes are shown.
  int32_t ShowMessage(int32_t number, uint32_t type) const {
    return messages_.ShowMessage(number, type);
  }
  int32_t ShowText(std::string_view text, uint32_t type) const {
    return messages_.ShowText(text, type);
  }

 private:
  static size_t Index(int n) { return SalesSlipStore::Index(n); }
  // The view's window while it stands and the document is not closing; no owner otherwise.
  ui::HWND OwnerWindow() const;
  // The record locks and the source locks the slip on the screen still holds, given up when the
  // document closes (message 353 when one cannot be).
  void ReleaseHeldLocks();
  bool MoveSlip(bool previous, bool fromCurrent, int* messageId);
  int32_t NeighbourOldId(bool previous, bool fromCurrent);
  bool LockOrRefuse();
  // Reads a slip from the server's rows into `slip` (cleared and preset first); "" or the text
  // of a refusal of rows the screen cannot hold.
  std::string ReadWholeSlip(ado::Recordset& header, ado::Recordset& detail, SalesSlip& slip,
                            SlipLoading::Result& rows);
  // A slip the front built for a take-over, read into `slip`: 0, or the take-over's answer (1 not
  // built, 3 nothing to take over, 10 shipped after the sale, 5 rows refused after their message).
  int ReadBuiltSlip(const BuiltSlip& built, SalesSlip& slip, SlipLoading::Result& rows);
  void CommitSlip(const SalesSlip& slip, const SlipLoading::Result& rows);
  // The source's lock, replacing the one held in `held`: false when another screen holds it.
  bool LockSource(const char* table, int32_t id, int32_t& held);
  int CheckSource(int16_t kind);
  bool LockLinked(const char* table, int32_t id, int32_t& lockId);
  bool OrderSourceOpen(int32_t orderId);
  // The approval of the source slip `read` answers for `id`, as CheckOrderSlipState answers.
  int CheckSourceSlipState(int32_t id, SourceState (*read)(int32_t));
  void ConvertRateCalcPrices(const SalesSlipLine& line, int16_t productKomi,
                             RateCalcData& data) const;
  // "" when the pasted line's product is usable (its master values taken), else the refusal.
  std::string TakePastedProduct(SalesSlipLine& line, RowCodes& codes);
  void ResetSlipState();
  RowCodes CodesOf(size_t n) const;
  std::vector<RowCodes> RowCodesOfSlip() const;
  // What the worker has the UI thread show: a text, or a message by number.
  struct PendingReport {
    std::string text;
    int32_t message = 0;
    uint32_t type = 0;
  };
  void Report(PendingReport report);
  void ShowReport(const PendingReport& report);
  RegistItem MakeRegistItem();
  bool ProjectsMatchHeader(const SalesSlip& slip) const;
  void RegistStoredSlip(const RegistItem& item);
  void RegistNewSlip(const RegistItem& item);
  void RegistFailed(const RegistItem& item, const com::ComError& error);
  RegistOptions OptionsOf(const RegistItem& item) const;
  // Releases every lock the item holds, each by itself; false when one could not be released.
  bool ReleaseItemLocks(const RegistItem& item);

  SalesSlipStore store_;
  slipkit::ScreenMessages messages_;
  int32_t rlockJucId_ = 0;
  int32_t rlockNDfId_ = 0;
  int32_t rlockNDfId2_ = 0;
  int32_t shipmentLockId_ = 0;
  std::array<int32_t, 3> statusWords_{};
  SlipSearchCondition searchCondition_;
  bool navigationPrepared_ = false;
  bool ownSlipsOnly_ = false;
  int16_t employeeSelector_ = 0;
  int16_t departmentSelector_ = 0;
  ui::CView* view_ = nullptr;
  const FormFlags* formFlags_ = nullptr;
  std::vector<nuvtools::TaxCodeRecord> taxCodes_;
  // Behind a pointer: only the parts that work the figures include the amounts.
  std::unique_ptr<SlipAmounts> amounts_;
  SlipFigures figures_{store_, *amounts_, taxCodes_, messages_};
  std::string computerName_;
  // The record locks of the slips on the form, taken in the screen's name on this machine.
  slipkit::RecordLocks recordLocks_;
  int32_t latestTermEndDate_ = 0;
  int32_t stockCarryOverDate_ = -1;
  MasterLists lists_;
  std::unique_ptr<SlipReferences> references_;
  bool closing_ = false;
  bool running_ = true;
  std::thread::id uiThread_ = std::this_thread::get_id();
  std::mutex reportsMutex_;
  std::deque<PendingReport> pendingReports_;
  bool approveRequest_ = false;
  int32_t takeOverLockId_ = 0;
  int32_t takeOverTaxDate_ = 0;
  std::atomic<int32_t> lastRegisteredId_ = 0;
  std::atomic<bool> printAfterRegist_ = false;
  int32_t outputKind_ = nuvclient::DeliveryNoteSettings::kPrint;
  std::atomic<bool> printThisSlip_ = false;
  std::unique_ptr<RegistQueue> queue_;
};

}  // namespace j6360
