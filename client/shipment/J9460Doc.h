// The document of the shipment slip screen: the slip it holds (its working block and saved copy,
// the used lines and the products' settings beside them), the customer and product last looked
// up, the tax rates, the arithmetic, the master access and the lookups over them, what the screen
// loads when it opens, the navigation condition and the company's settings read at the start.
// The view reaches the slip through it; it reaches the view only by posted messages and by the
// owner of its message boxes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/common/NuvoHSijiIo.h"
#include "client/shipment/EditMode.h"
#include "client/shipment/LineLookups.h"
#include "client/shipment/MasterAccess.h"
#include "client/shipment/OrderTakeOver.h"
#include "client/shipment/ScreenConstants.h"
#include "client/shipment/SearchCondition.h"
#include "client/shipment/ServerCalls.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipRecordsets.h"
#include "client/shipment/Snapshots.h"
#include "client/shipment/StartLoads.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "platform/tools/TaxCodeRecord.h"
#include "platform/ui/Document.h"
#include "platform/ui/Types.h"

namespace ui {
class CView;
}

namespace nuvrs {
class CWrapRs;
}
namespace slipkit {
struct KeptCodes;
}

namespace j9460 {

class SlipArithmetic;
class TaxRates;

class SlipRegistration;

class CJ9460Doc : public ui::CDocument, public slipkit::DocumentBoxes {
 public:
  CJ9460Doc();
  ~CJ9460Doc() override;

  // The company's settings and tax codes, the master access (a failure shows its message and
  // the document is not made), a new slip and the tax-rate table (a table the screen cannot hold
  // shows why and the document is not made; a failing call is shown and the screen opens).
  bool OnNewDocument() override;
  void OnCloseDocument() override;

  void SetView(ui::CView* view) { view_ = view; }
  ui::CView* view() const { return view_; }

  // Message boxes under the caption "販売出荷伝票", owned by the view's window (DocumentBoxes:
  // ShowMessage, ShowMessageText, ShowComError and the message service); a caught COM error is
  // shown as every slip screen shows one, even before the view is known.
  static std::string LoadMessageText(int32_t number) {
    return slipkit::ScreenMessages::MessageText(number);
  }

  // The slip in memory.
  ShipmentSlip& slip() { return slip_; }
  const ShipmentSlip& slip() const { return slip_; }
  ShipmentSlipBlock& Slip() { return slip_.working(); }
  bool IsModified() const { return slip_.IsModified(); }
  // Everything of the slip on screen cleared for a new slip, which becomes the saved copy too.
  void ClearSlip();
  // A block initialised as a new slip of this screen (null: the document's own).
  void InitSlip(ShipmentSlipBlock* block) { slip_.InitSlip(block); }
  // The lines emptied; the tax lines take their rates again.
  void ClearLines(ShipmentSlipBlock* block);
  // True when one of the screens of this side entered the slip on screen.
  bool IsOwnProgramSlip() const;
  void SetSlipItem(int32_t item, int32_t line, const com::Variant& value);

  // The snapshots.
  CustomerRecord& customer() { return customer_; }
  ProductRecord& product() { return product_; }
  void ReadCustomerRecord(const nuvrs::CWrapRs& rows);
  void ReadProductRecord(const nuvrs::CWrapRs& rows);
  // The current product's settings kept for line i.
  void StoreLineKomi2(int i) { slip_.StoreLineKomi2(i, product_.NSmsmKomi2); }
  void StoreLineTaxClass(int i) { slip_.StoreLineTaxClass(i, product_.NSmsmTax); }
  void StoreLineReducedTax(int i) {
    slip_.StoreLineReducedTax(i, product_.NSmsmReducedTaxHan, product_.NSmsmReducedTaxShi);
  }
  void SetLineKomi(int i) { slip_.SetLineKomi(i, customer_.NTmsmKan); }

  TaxRates& taxRates() { return *taxRates_; }
  SlipArithmetic& arithmetic() { return *arithmetic_; }
  MasterAccess& masters() { return masters_; }
  LineLookups& lookups() { return lookups_; }
  StartLoads& loads() { return loads_; }
  SlipNavigation& navigation() { return navigation_; }

  // Asks before a slip dated in a period whose stock was carried over is saved (message 1824);
  // false when the clerk answers No. `editing`: the earlier of the new and the loaded date
  // counts.
  bool ConfirmClosedPeriod(bool editing) const;
  // The form of the delivery note (false: the slip list), after a registration (`queued`) by the
  // setting of the slip registered.
  int32_t GetDeliveryNoteFormId(bool deliveryNote, bool queued) const;
  // The screen's stored print instructions of kind 1, read again; the view takes its print
  // options from them.
  void LoadPrintSettings();
  const ado::RecordsetPtr& instructions() const { return instructionRs_; }
  void PostQueueNotice(ui::WPARAM wParam) const;
  void PostNumberNotice(ui::WPARAM wParam) const;
  void PostUpdateNotice(ui::WPARAM wParam) const;

  // The company's settings read at the start.
  const CompanyDates& companyDates() const { return companyDates_; }
  // The company's fraction setting of line amounts in the partners' coding.
  int16_t amountRounding() const { return amountRounding_; }
  int16_t innerTaxRemainderSetting() const { return innerTaxRemainder_; }
  std::span<const nuvtools::TaxCodeRecord> companyCodeList() const { return codeList_; }
  // Whether the clerk moves only among the slips entered under his own id (NUVO.CFG
  // [NInpConfig] NUser_inp): a preference of the clerk, not a right.
  bool ownSlipsOnly() const { return ownSlipsOnly_; }

  // The slip in the recordsets the server takes (the print options of the header written kept
  // for the print: `queued` for a slip of the queue).
  void WriteHeaderRs(ado::Recordset& rows, const ShipmentSlipHeader& header, bool queued);

  // Loads stored slip `slipId` whole into a copy first: the slip on screen changes only when
  // every row was read (false: the slip as it was; a slip that cannot be held is told).
  bool LoadSlipRecordsets(int32_t slipId);
  // The rights, state and earliest sales date of the slip loaded last.
  const LoadedSlip& loadedState() const { return loaded_; }

  // Registers the slip on screen: queued for the worker, or at once with `registerNow` (or
  // when no worker runs). It takes the lock ids the slip holds with it. The id when registered
  // at once, else 0; kProjectRefused when the lines' projects disagree with the header's (the
  // refusal shown, every lock released, nothing queued).
  int32_t QueueRegistration(bool registerNow);
  // Lets the worker register every queued slip and end, the screen handling its events.
  void StopRegistrationWorker();
  SlipRegistration& registration() { return *registration_; }
  // Line `row`'s text for the copy command (its 69 fields and the line's product settings).
  std::u16string BuildCopyText(int row) const;
  slipkit::KeptCodes LineProducts(int row) const;

  // After a stored slip was loaded: whether it may be changed (editMode), its edit locks taken
  // where it needs them.
  void DetermineEditMode();
  // Locks the order (when there is one) and the slip for this screen; false when another holds
  // either (nothing is kept then).
  bool LockSlipForEdit(int32_t orderId, int32_t slipId);
  // Releases the edit locks held; false when a release failed (shown).
  bool ReleaseEditLocks();
  // Releases the take-over lock of the order; false when the release failed (the id is cleared
  // all the same, nothing shown).
  bool ReleaseOrderLock();

  // The slip on screen brought up to the current masters at its date (the shipment server's
  // refresh). The answer is read into a copy: a failure is shown and leaves the slip as it was.
  bool ReloadSlip();

  // The slip on screen replaced by one built from the order (80) or estimate (90) its header
  // names; the number typed is the view's. OrderTakeOver::Result.
  int32_t TakeOverOrder(int16_t kind, int32_t number);
  // The order taken over is approved.
  bool orderApproved = false;

  // The line's sticky note stored: 0, or 2 after a COM error (shown).
  int32_t UpdateLineNote(const ShipmentSlipLine& line);
  // Whether the server lets line slots first to last go (6315 shown when it does not).
  bool CheckLinesDeletable(int first, int last);
  // Each tax row in use takes the product and tax code of the line that carries most of its
  // tax, before the slip goes to the server.
  void AssignTaxRowCodes();
  // The project ids of the lines agree with the header's (checked when project 2 or 3 is in
  // use); false with the refusal shown.
  bool CheckLineProjects();
  // The value QueueRegistration answers for a slip refused by the project check.
  static constexpr int32_t kProjectRefused = -1;

  // The record locks the slip on screen holds (0: none): a stored slip edited with its order,
  // and the order it was taken over from.
  int32_t editOrderLockId = 0;
  int32_t editSlipLockId = 0;
  int32_t orderLockId = 0;
  int16_t editMode = 0;
  int32_t drawnSlipNumber = 0;
  int32_t printAfterUpdate = 0;
  // The input items' arrival default (DEFAULTVAL05): 0 makes arrival marks; the slip's
  // NSykhMark is 1 when it is not 0.
  int16_t markDefault = 0;
  int16_t printNJisya = 0;
  // The program that opened the screen ("J9461" waits for the registered slip's id).
  std::string caller;

  int16_t editState() const { return editState_; }
  int16_t printNYosi2 = 0;
  int16_t queuedPrintNYosi2 = -1;
  int32_t outputSetting = 3;
  int32_t printEachTime = 0;
  // The slip a print after registration prints.
  int32_t lastRegisteredId = 0;
  // The print after a registration, on the user-interface thread with the registered slip's id
  // (never called when the registration gave none) and the customer form it was registered
  // with; set by the screen's printing.
  std::function<void(int32_t id, int16_t noteStyle)> printRegistered;

 private:
  void LoadCompanyInfo();
  // Runs `task` on the screen's thread: at once there, else posted (dropped once the document
  // is gone).
  void OnScreenThread(std::function<void()> task) const;
  ui::HWND OwnerWindow() const;

  ui::CView* view_ = nullptr;
  bool open_ = true;
  ShipmentSlip slip_;
  CustomerRecord customer_;
  ProductRecord product_;
  std::unique_ptr<TaxRates> taxRates_;
  std::vector<nuvtools::TaxCodeRecord> codeList_;
  CompanyDates companyDates_;
  int16_t amountRounding_ = 0;
  int16_t innerTaxRemainder_ = 0;
  bool ownSlipsOnly_ = false;
  // Behind a pointer: only the parts that work the figures include the arithmetic.
  std::unique_ptr<SlipArithmetic> arithmetic_;
  MasterAccess masters_;
  StartLoads loads_;
  LineLookups lookups_;
  SlipNavigation navigation_;
  nuvclient::CNuvoHSijiIo instructionIo_{"J9460"};
  ado::RecordsetPtr instructionRs_;
  int16_t editState_ = 0;
  LoadedSlip loaded_;
  // Tasks the worker posts to the screen run only while the document lives.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::unique_ptr<SlipRegistration> registration_;
};

}  // namespace j9460
