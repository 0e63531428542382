// The document of the order-received and purchase-order screen: the mode it was made in, the slip
// it holds (its working block and saved copy), the tax tables, the arithmetic and lookups over
// them, the master access, the company's settings and tax-rate code list, the record lock held on
// a stored slip and the queue of slips registered in the background. The view reaches the slip
// through it; it reaches the view only by posted messages.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/order/LineInput.h"
#include "client/order/MasterAccess.h"
#include "client/order/OrderLookups.h"
#include "client/order/OrderSlip.h"
#include "client/order/PartyTaxRules.h"
#include "client/order/ScreenConstants.h"
#include "client/order/ScreenMode.h"
#include "client/order/SlipSearchCondition.h"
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
struct KeptCodes;
}  // namespace slipkit

namespace j5240 {

struct OrderCaller;
struct RegistrationQueueItem;
struct RegistrationSetting;
class SlipArithmetic;
class TaxTables;
struct RowWriting;
struct TextMode;

using RegistrationQueue = slipkit::RegistQueue<RegistrationQueueItem>;

class CJ5240Doc : public ui::CDocument, public slipkit::DocumentBoxes {
 public:
  CJ5240Doc();
  ~CJ5240Doc() override;

  bool OnNewDocument() override;
  void OnCloseDocument() override;

  const ScreenMode& mode() const { return mode_; }
  const std::u16string& screenId() const { return mode_.programId; }
  const std::string& caption() const { return mode_.caption; }
  int16_t slipKind() const { return mode_.slipKind; }
  int IsOrderReceivedMode() const { return mode_.orderReceived() ? 1 : 0; }
  // 1 when one of the system's own screens of this side entered the slip on screen.
  int IsOwnScreenSlip() const;

  void SetView(ui::CView* view) { view_ = view; }
  void PostSlipNumber(int32_t number) const;
  void PostRegistrationDone(int32_t slipId) const;

  // Messages of the message library and caught COM errors, with the screen's caption
  // (DocumentBoxes: ShowMessage, ShowMessageText, ShowComError and the message service).
  static std::string GetMessageText(int32_t number) {
    return slipkit::ScreenMessages::MessageText(number);
  }

  // The slip in memory.
  OrderSlip& slip() { return slip_; }
  OrderSlipBlock& working() { return slip_.working(); }
  int IsModified() const { return slip_.IsModified(); }
  bool InsertLine(OrderSlipBlock* block, int n);
  void DeleteLine(OrderSlipBlock* block, int n) { slip_.DeleteLine(block, n); }
  // Everything of the slip on screen cleared for a new slip; a held record lock is released.
  void ClearSlip();
  void CopyTaxCodesToSummary();
  int CheckBulkOrderQuantity(com::Currency newQuantity, com::Currency required) const;
  std::string GetChecklistTitle(bool captionOnly) const;
  static int IsAllZeroText(std::u16string_view text);
  // A number text for display, grouped and cut to `digits` characters; "" for zero.
  static std::string FormatNumberText(std::string_view text, int digits);
  // A text as the slip readers keep it: blanks at both ends taken away.
  static std::string NormalizeFieldText(std::string_view text);
  // All 200 lines and the ten summary records emptied for the order-received screen (the
  // estimate it takes over changed), the used flags and entry taxes with them; the header stays.
  void ClearAllLines();

  // Both tax tables from the order server. The summary records of the saved copy follow them as
  // the working block's do: new rates are no change of the clerk's. False after a shown error.
  bool LoadTaxRates();
  TaxTables& tax() { return *tax_; }
  SlipArithmetic& arithmetic() { return *arithmetic_; }
  OrderLookups& lookups() { return lookups_; }
  MasterAccess& masters() { return masters_; }
  LineInput& lineInput() { return lineInput_; }
  // The input settings dialog with the project classes the company uses: 1 shown, 0 failed.
  int OpenInputConfig();
  PartyTaxRules& party() { return party_; }

  // The company's settings as read at the start; the tax-rate code list.
  const CompanyDates& companyDates() const { return companyDates_; }
  const std::vector<nuvtools::TaxCodeRecord>& taxRateCodes() const { return taxRateCodes_; }
  int GetTaxRateCount() const { return static_cast<int>(taxRateCodes_.size()); }
  const nuvtools::TaxCodeRecord& GetTaxRateEntry(int index) const {
    return taxRateCodes_.at(static_cast<size_t>(index));
  }

  int16_t editState() const { return slip_.editState(); }
  void SetEditState(int16_t state) { slip_.SetEditState(state); }
  int32_t heldRecordLock() const { return heldRecordLock_; }
  void HoldRecordLock(int32_t lock) { heldRecordLock_ = lock; }
  // Releases the held record lock (cleared whatever the answer); false after a shown failure.
  bool ReleaseHeldRecordLock();

  RegistrationQueue& queue() { return *queue_; }
  // Who calls the order server: this screen's slip kind and program id.
  OrderCaller caller() const;

  // Registration. PrepareRegistration: true when the slip may be registered, else the text to
  // show. QueueRegistration: the slip copied with its lock and queued, 1; or, immediate,
  // registered now, after the slips queued before it: 1 when stored, 0 after its failure was
  // shown.
  bool PrepareRegistration(bool checkChanges, std::string& messageText);
  int QueueRegistration(bool immediate);
  // Ends the worker once the queued slips are registered.
  void StopRegistrationWorker();
  void SetApproveOnRegistration(bool approve) { approveOnRegistration_ = approve; }
  void SetPrintAfterUpdateAnswer(bool print) { printAfterUpdateAnswer_ = print; }
  void SetDrawnSlipNumber(int32_t number) { drawnSlipNumber_ = number; }
  void SetIssueOrderFormOnRegistration(bool issue) { issueOrderForm_ = issue; }
  bool approveOnRegistration() const { return approveOnRegistration_; }
  bool issueOrderFormOnRegistration() const { return issueOrderForm_; }
  // The purchase order print of a registered slip, run on the user-interface thread.
  void SetPrintAfterRegistration(std::function<void(int32_t id)> print) {
    printAfterRegistration_ = std::move(print);
  }
  int32_t lastRegisteredSlipId() const { return lastRegisteredSlipId_; }
  void SetHeaderMark(int16_t mark) { headerMark_ = mark; }
  // The registration of one queued slip (the worker's, or an immediate one's).
  // True when the slip was stored; a failure is shown and logged.
  bool RegistQueuedSlip(const RegistrationQueueItem& item);
  // Appends the failure log's entry of `item`; false (and said so) when it cannot be written.
  bool WriteFailureLog(const RegistrationQueueItem& item, const com::ComError& error);
  RowWriting rowWriting() const;

  // Loading and browsing stored slips.
  int LoadSlipRecordsets(int32_t id);
  void ComputeEditState();
  // The edit state of a stored slip from the server's rights and status words, whether it was
  // entered by one of this side's screens, approved or cancelled; `lock` takes its record lock,
  // false when another process holds it. Asked only for a slip that may be changed.
  static int16_t DecideEditState(int32_t rights, int32_t status, bool ownScreen, bool approved,
                                 bool cancelled, const std::function<bool()>& lock);
  int LoadPrevSlip(int browsing, int32_t& message) {
    return LoadNeighbourSlip(true, browsing, message);
  }
  int LoadNextSlip(int browsing, int32_t& message) {
    return LoadNeighbourSlip(false, browsing, message);
  }
  int RefreshFromMasters();
  // 0 taken over; 1 refused by the server, 3 not buildable, 5 a COM error, 6 the estimate not
  // reflected, 7 an estimate of another order class.
  int TakeOverEstimate(int16_t estimateKind, int32_t number);
  int32_t rightsWord() const { return rightsWord_; }
  int32_t statusWord() const { return statusWord_; }

  // Slip operations.
  void BuildSearchCondition(const SlipSearchCondition& condition, ado::Recordset& rows);
  // The nearest stored slip before (`previous`) or after the condition's slip that meets all of
  // it; 0 when none. The party's and the lines' codes and names are compared with each
  // candidate the server answers, as values.
  int32_t FindNeighbourSlip(const SlipSearchCondition& condition, bool previous);
  SlipSearchCondition& lastSearch() { return lastSearch_; }
  void SetOwnSlipsOnly(bool own) { ownSlipsOnly_ = own; }
  bool conditionSet() const { return conditionSet_; }
  void ClearConditionSet() { conditionSet_ = false; }
  int DeleteSlip();
  void CopySlip();
  void FillTaxSummaryProducts();
  int CheckLinesDeletable(int first, int last);

  // Lines as text: the copy of line n (of `item`'s copy when given), and the paste of record
  // `record` of `text` into line `target`: 1 taken, 0 refused (the line emptied).
  void BuildCopyText(std::u16string& out, int n, const RegistrationQueueItem* item = nullptr);
  int PasteLines(std::u16string_view text, int target, int record);
  TextMode textMode() const;
  slipkit::KeptCodes lineMemo(int n) const;

 private:
  void LoadCompanyData();
  ui::HWND OwnerWindow() const;
  void StartRegistrationWorker();
  RegistrationQueueItem MakeQueueItem();
  RegistrationSetting registrationSetting() const;
  void RegistrationFailed(const RegistrationQueueItem& item, const com::ComError& error);
  // A message box now on the user-interface thread, or posted to it from the worker.
  void Report(std::string text, uint32_t type) const;
  int LoadNeighbourSlip(bool previous, int browsing, int32_t& message);
  // Reads a fetched slip into a new block; throws com::ComError, the document untouched.
  struct ReadSlip;
  ReadSlip ReadFetched(ado::Recordset* header, ado::Recordset* detail) const;
  void TakeRead(ReadSlip&& read);
  static void WriteConditionRow(const SlipSearchCondition& condition, ado::Recordset& rows);
  void SetLineMemo(int n, const slipkit::KeptCodes& memo);

  ScreenMode mode_;
  ui::CView* view_ = nullptr;
  bool running_ = true;
  OrderSlip slip_;
  std::unique_ptr<TaxTables> tax_;
  PartyTaxRules party_;
  std::vector<nuvtools::TaxCodeRecord> taxRateCodes_;
  CompanyDates companyDates_;
  // Behind a pointer: only the parts that work the figures include the arithmetic.
  std::unique_ptr<SlipArithmetic> arithmetic_;
  OrderLookups lookups_;
  MasterAccess masters_;
  LineInput lineInput_;
  int32_t heldRecordLock_ = 0;
  int32_t rightsWord_ = 0;
  int32_t statusWord_ = 0;
  std::string computerName_;
  bool approveOnRegistration_ = false;
  bool printAfterUpdateAnswer_ = false;
  bool issueOrderForm_ = false;
  int32_t drawnSlipNumber_ = 0;
  std::atomic<int32_t> lastRegisteredSlipId_ = 0;
  int16_t headerMark_ = 0;
  std::function<void(int32_t)> printAfterRegistration_;
  // The worker could not be started: every slip is registered at once.
  bool registerAtOnce_ = false;
  SlipSearchCondition lastSearch_;
  bool ownSlipsOnly_ = false;
  bool conditionSet_ = false;
  // The last load was refused with its own message (a slip the screen cannot hold).
  bool loadRefused_ = false;
  std::unique_ptr<RegistrationQueue> queue_;
};

}  // namespace j5240
