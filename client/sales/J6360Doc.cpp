/*
 * Holds the sales slip a clerk is working on and carries it between the server, the screen and the
 * registration queue. A slip fetched whole is read into a separate SalesSlip first, and CommitSlip
 * then puts it into store_, where the other methods find it as store_.working(). RegisterSlip
 * turns it into a RegistItem that owns the record locks and passes it to queue_, which calls
 * RegistQueuedSlip; results reach the screen as posted messages. SetEditMode has to follow
 * LoadSlip, because it decides the edit state and takes the locks from the status words LoadSlip
 * stored.
 */
#include "client/sales/J6360Doc.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "client/common/ComCheck.h"
#include "client/common/Utility.h"
#include "client/sales/ClosedPeriod.h"
#include "client/sales/ExtraItems.h"
#include "client/sales/FailureLog.h"
#include "client/sales/FormFlags.h"
#include "client/sales/J6360Classes.h"
#include "client/sales/RegistJournal.h"
#include "client/sales/RegistQueue.h"
#include "client/sales/SlipAmounts.h"
#include "client/sales/SlipChecks.h"
#include "client/sales/SlipFieldValues.h"
#include "client/sales/SlipLoading.h"
#include "client/sales/SlipLookups.h"
#include "client/sales/SlipRecordsets.h"
#include "client/sales/SlipReferences.h"
#include "client/sales/SlipRegistration.h"
#include "client/sales/SlipServer.h"
#include "client/sales/SlipTakeOver.h"
#include "client/sales/ToolsText.h"
#include "client/slipkit/ForgetFields.h"
#include "client/slipkit/RecordLocks.h"
#include "client/slipkit/ScreenBoxes.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/LineCalculatorInterfaces.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/components/interfaces/RecordLockInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/tools/Dates.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"
#include "platform/tools/TextNormalizer.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/View.h"
#include "platform/win/Clock.h"
#include "platform/win/Folders.h"
#include "schemagen/columns/layouts.h"

namespace j6360 {
namespace {

// Refusal of a pasted line that is longer than a line or one of its fields may be.
constexpr char kLineTextTooLong[] =
    "貼り付ける行が長すぎるため、取り込めません。\r\n1行は512文字以内、1項目は64文字以内にしてくだ"
    "さい。";
// Refusal of a pasted line whose product the slip cannot use (followed by the code).
constexpr char kPastedProductUnusable[] =
    "貼り付けた行の商品は、この伝票では使用できません。\r\n商品コード：";
// The screens that open this one to make a slip for them.
constexpr char16_t kCheckListProgram[] = u"J6361";
constexpr char16_t kShipmentProgram[] = u"J9461";

// Refusal of a line inserted into a slip whose every line is taken.

// A linked slip whose state could not be read: the change it guards does not go on.
constexpr char kLinkedSlipUnreadable[] = "元伝票の状態を確認できませんでした。";

// Refusal of a slip whose lines carry other projects than its header.
constexpr char kProjectMismatchText[] =
    "プロジェクトコードが不正のため、登録できません。\r\n元の状態に戻しますので、入力し直してくださ"
    "い。";

// Refusal of a profit rate that no discount reaches.

void PresetTaxLinesOf(SalesSlip& slip, std::span<const SlipAmounts::TaxEntry> entries) {
  // Entry i presets tax line i and entries beyond kTaxLines are dropped, so the order of the
  // entries decides which rates and codes get a line.
  for (size_t i = 0; i < entries.size() && i < SalesSlip::kTaxLines; ++i) {
    slip.taxLines[i].NDfTaxRate = entries[i].rate;
    slip.taxLines[i].NDfTaxCodeKbn = entries[i].code;
  }
}

}  // namespace

ui::DocumentClass J6360DocumentClass() {
  return ui::RuntimeClassOf<CJ6360Doc, ui::CDocument>("CJ6360Doc");
}

// messages_ gets a callback and not a window handle, so the owner of its boxes can change during
// the document's life. C++ initialises members in the order the class declares them, so
// computerName_ has to be declared ahead of recordLocks_, which is built from it.
CJ6360Doc::CJ6360Doc()
    : messages_(kCaption, [this] { return OwnerWindow(); }),
      amounts_(std::make_unique<SlipAmounts>()),
      computerName_(slipkit::RecordLocks::ScreenComputerName()),
      recordLocks_(kProgramId, computerName_),
      references_(std::make_unique<SlipReferences>(store_, messages_)),
      queue_(std::make_unique<RegistQueue>()) {}

// The worker's callbacks hold a pointer to this document, so its thread must have ended before the
// members are destroyed. closing_ is set before the locks are released, so that a box about a
// failed release opens without an owner window.
CJ6360Doc::~CJ6360Doc() {
  queue_->WaitRegistThread();
  closing_ = true;
  ReleaseHeldLocks();
}

// The company term and the masters are read before the worker starts, so a refused document leaves
// no registration thread behind.
bool CJ6360Doc::OnNewDocument() {
  if (!ui::CDocument::OnNewDocument())
    return false;
  SetTitle(kCaption);
  // A missing term (1) and a failed read (2) both stop here; the failed read has already shown its
  // own error before message 469.
  if (LoadLatestCompanyTerm() != 0) {
    ShowMessage(469, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return false;
  }
  LoadTaxCodes();
  // Without its master objects the document cannot serve the form: it is not created.
  if (int message = 0; !RefreshMasters(&message)) {
    ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return false;
  }
  StartRegistWorker();
  ClearSlip();
  SaveSlip();
  return true;
}

// The worker still reaches the views through the messages it posts, so the wait for it comes
// before the base class closes the document.
void CJ6360Doc::OnCloseDocument() {
  closing_ = true;
  WaitRegistThread();
  // The slip still on the screen gives up what it held: no other clerk waits for a closed screen.
  ReleaseHeldLocks();
  ui::CDocument::OnCloseDocument();
}

// Both OnCloseDocument and the destructor call this. UnlockRecords sets the ids to 0, so the
// second call returns at the first test and shows no second message.
void CJ6360Doc::ReleaseHeldLocks() {
  if (rlockJucId_ == 0 && rlockNDfId_ == 0 && rlockNDfId2_ == 0 && shipmentLockId_ == 0 &&
      takeOverLockId_ == 0)
    return;
  if (!UnlockRecords())
    ShowMessage(353, ui::MB_OK);
}

const RegistItem* CJ6360Doc::PeekRegistItem() {
  return queue_->PeekRegistItem();
}

int CJ6360Doc::RemoveRegistItem() {
  return queue_->RemoveRegistItem() ? 1 : 0;
}

void CJ6360Doc::WaitRegistThread() {
  running_ = false;
  queue_->WaitRegistThread();
}

// Empties the lines but keeps the header, which is copied aside because InitSlipBuffer works on
// the slip as a whole. A null buffer means the working slip.
void CJ6360Doc::ClearSlipLines(SalesSlip* buffer) {
  SalesSlip& slip = buffer ? *buffer : store_.working();
  const SalesSlipHeader header = slip.header;
  InitSlipBuffer(&slip);
  slip.header = header;
  store_.ClearUsed();
  amounts_->ClearTaxValues();
  PresetTaxLines();
}

void CJ6360Doc::PresetTaxLines() {
  PresetTaxLinesOf(store_.working(), amounts_->entries());
}

// Puts the status words and the edit state back to 0, as for a new slip. takeOverLockId_ is not
// among the ids that ClearRlockIds resets and keeps its value.
void CJ6360Doc::ClearSlip() {
  ClearRlockIds();
  statusWords_.fill(0);
  takeOverTaxDate_ = 0;
  ResetSlipState();
  store_.SetEditState(0);
  store_.SetEditFlag(0);
}

// The part of the clearing that CommitSlip needs too. Lock ids, status words and edit state are
// left for the caller to set.
void CJ6360Doc::ResetSlipState() {
  store_.ClearUsed();
  InitSlipBuffer(&store_.working());
  PresetTaxLines();
  amounts_->ClearTaxValues();
  store_.ForgetLookups();
}

bool CJ6360Doc::InsertRow(int n) {
  if (store_.InsertRow(n))
    return true;
  ShowText(SalesSlipStore::kSlipFullText, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  return false;
}

void CJ6360Doc::ClearRlockIds() {
  SetRlockIds(0, 0, 0, 0);
}

// Setting an id releases nothing, so an id overwritten here while its lock is still held can no
// longer be given back. The first three ids are released through SlipRegistration::UnlockRecords,
// the shipment id through recordLocks_.
void CJ6360Doc::SetRlockIds(int32_t juc, int32_t ndf, int32_t ndf2, int32_t shipment) {
  rlockJucId_ = juc;
  rlockNDfId_ = ndf;
  rlockNDfId2_ = ndf2;
  shipmentLockId_ = shipment;
}

// Returns 1 when the slip may be registered, and 0 with the reason in message. Tax line products
// and line numbers are assigned after the last check, so a refusal comes before those changes.
int CJ6360Doc::PrepareRegist(bool checkModified, std::string* message) {
  const auto refuse = [&](int32_t number) {
    *message = nuvclient::CUtility::LoadMessageText(number);
    return 0;
  };
  // A line whose NDfSiji is 9 lets the slip pass although no row counts as used; without this
  // exception such a slip would be refused with 1816.
  const bool correction = std::ranges::any_of(
      store_.working().lines, [](const SalesSlipLine& line) { return line.NDfSiji == 9; });
  if (store_.usedRows() == 0 && !correction) {
    refuse(1816);
    // A product typed without its quantity makes no line yet: the clerk is told which line
    // lacks what, not only that nothing was entered.
    for (size_t row = 0; row < std::size(store_.working().lines); ++row) {
      const SalesSlipLine& line = store_.working().lines[row];
      if (line.NDfNSmsmOldID != 0 && line.NDfSuryo == com::Currency()) {
        *message +=
            "\n" + std::to_string(row + 1) + "行目：" + nuvclient::CUtility::LoadMessageText(1800);
        break;
      }
    }
    return 0;
  }
  if (checkModified && IsModified() == 0)
    return refuse(356);
  if (int32_t number = 0; CheckTotalsRange(number) == 0)
    return refuse(number);
  // The accounting check can throw, unlike a plain refusal, so the two outcomes are told apart:
  // 1901 for a refusal, the exception's own text for an error.
  try {
    if (CheckAccountingLink() == 0)
      return refuse(1901);
  } catch (const std::exception& error) {
    // The link could not be asked: the slip is not registered unchecked.
    *message = error.what();
    return 0;
  }
  AssignTaxLineProducts();
  NumberLines();
  return 1;
}

int CJ6360Doc::CheckAccountingLink() {
  return SlipChecks::CheckAccountingLink(store_.working(), store_.usedFlags()) ? 1 : 0;
}

// MakeRegistItem copies approveRequest_ into the item during this call. The flag is therefore set
// just around it and does not reach a slip registered later.
void CJ6360Doc::QueueWorkingSlip(bool approve) {
  approveRequest_ = approve;
  RegisterSlip(false);
  approveRequest_ = false;
}

// Copies the slip with its row codes and options, so the clerk can start the next slip while this
// one waits. Afterwards the document's lock ids are 0, and ReleaseItemLocks has to be called on
// the item whether the registration succeeds or fails.
RegistItem CJ6360Doc::MakeRegistItem() {
  RegistItem item;
  // Decides later whether RegistQueuedSlip goes to RegistStoredSlip or to RegistNewSlip.
  item.stored = store_.GetEditMode() >= 1;
  *item.slip = store_.working();
  // Each lock moves into the item: exactly one owner releases it.
  item.lockOrderId = std::exchange(rlockJucId_, 0);
  item.lockShipmentId = std::exchange(shipmentLockId_, 0);
  item.lockSlipId = std::exchange(rlockNDfId_, 0);
  item.lockSlipId2 = std::exchange(rlockNDfId2_, 0);
  item.lockTakeOverId = std::exchange(takeOverLockId_, 0);
  item.approve = approveRequest_;
  item.rowCodes = RowCodesOfSlip();
  const int16_t basis = store_.working().header.NDfhKijun;
  // In edit mode 5 with edit flag 0, a basis of 1 or 2 makes RegistStoredSlip send an arrival-date
  // update in place of the whole slip. With a basis of 0 the slip goes through Register, unless
  // NDfhCheckDate is above 0.
  item.updateArrivalDate =
      store_.GetEditMode() == 5 && store_.GetEditFlag() == 0 && (basis == 1 || basis == 2);
  // True while the slip still has the number drawn for it. A drawn number of 0 means there is
  // none, so two zeros do not count as a match.
  item.keepsDrawnNumber = store_.drawnSlipNumber() != 0 &&
                          store_.working().header.NDfhDenno == store_.drawnSlipNumber();
  // The answer goes with this slip only: a later slip's answer must not change it while it
  // waits in the queue, nor does it carry over to a slip registered without the question.
  item.printThisSlip = printThisSlip_.exchange(false);
  // RegistFailed uses this mark to tell the calling screen about a failure and to close this one.
  // Without form flags the item keeps its default.
  if (formFlags_ != nullptr) {
    const std::u16string& caller = formFlags_->callerId;
    item.forAnotherScreen = caller == kCheckListProgram || caller == kShipmentProgram;
  }
  return item;
}

// Indexes 1 and 2 are the project classes 2 and 3. With neither in use nothing is compared; with
// either in use both ids must agree on each line that has a product.
bool CJ6360Doc::ProjectsMatchHeader(const SalesSlip& slip) const {
  if (lists_.projectClasses[1].inUse == 0 && lists_.projectClasses[2].inUse == 0)
    return true;
  return std::ranges::all_of(slip.lines, [&](const SalesSlipLine& line) {
    return line.NDfNSmsmOldID == 0 ||
           (line.NDfPj2ID == slip.header.NDfhPj2ID && line.NDfPj3ID == slip.header.NDfhPj3ID);
  });
}

// Returns 0 for a project mismatch and 1 once the slip is handed on. A 1 does not say that the
// server accepted the slip: a failure is reported through RegistFailed.
int CJ6360Doc::RegisterSlip(bool atOnce) {
  RegistItem item = MakeRegistItem();
  if (!ProjectsMatchHeader(*item.slip)) {
    ShowText(kProjectMismatchText, ui::MB_OK | ui::MB_ICONINFORMATION);
    // The item already owns the locks and the document's ids are 0, so the refusal has to release
    // them through the item.
    if (!ReleaseItemLocks(item))
      ShowMessage(353, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return 0;
  }
  // A slip the journal cannot keep is stored now, the clerk told why (the queue's Tell).
  if (atOnce || !queue_->Append(item)) {
    // The slips queued before it are stored first, in the order they were registered.
    queue_->WaitUntilEmpty();
    // With slips A and B queued and C not kept by the journal, the calling thread waits for A and
    // B and then stores C itself.
    RegistQueuedSlip(item);
  }
  return 1;
}

void CJ6360Doc::StartRegistWorker() {
  // What the clerk was told is registered survives a crash; what an earlier run left goes first.
  queue_->KeepJournal(RegistJournal(), [this](const std::string& text) {
    ShowText(text, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  });
  // A slip the crash left stored but not approved is approved now, as the clerk asked.
  queue_->Start(
      [this](const RegistItem& item) { RegistQueuedSlip(item); },
      slipkit::OwedApproval<RegistItem>(SlipRegistration::StoredSlipApproval(computerName_),
                                        [this](const RegistItem& item, const com::ComError& error) {
                                          // A failed approval is reported and logged here without
                                          // RegistFailed, which would also release locks and could
                                          // post to the view.
                                          ReportRegistFailure(error);
                                          WriteFailureLog(item, error);
                                        }));
}

// Runs from the queue's worker, or on the caller's thread when RegisterSlip stores a slip
// directly. Failures are turned into reports here, since an exception that left a thread's
// function would end the program.
void CJ6360Doc::RegistQueuedSlip(const RegistItem& item) {
  try {
    if (item.stored)
      RegistStoredSlip(item);
    else
      RegistNewSlip(item);
    return;
  } catch (const ApprovalFailed& error) {
    // The slip is stored: the clerk learns its number and must not enter it again.
    if (!item.stored)
      PostRegisteredNumber(error.slip().number);
    RegistFailed(item, error);
  } catch (const com::ComError& error) {
    RegistFailed(item, error);
  } catch (const std::exception& error) {
    // Other exceptions are wrapped as E_FAIL with their own text, so that the report and the
    // failure log deal with one error type.
    RegistFailed(item, com::ComError(com::E_FAIL, error.what()));
  }
}

// Stores a change in one of two ways: an arrival-date update when NDfhCheckDate is above 0 or the
// item asks for it, otherwise a full registration. The update yields no new id, so the tests of
// stored.id keep the print and the number message to a full registration.
void CJ6360Doc::RegistStoredSlip(const RegistItem& item) {
  const SalesSlipHeader& header = item.slip->header;
  RegisteredSlip stored;
  if (header.NDfhCheckDate > 0 || item.updateArrivalDate) {
    const ArrivalDateResult result = SlipRegistration::UpdateArrivalDate(header, computerName_);
    // A refused date update is shown as information and does not end the method: the locks are
    // still released and the screen still gets its event.
    if (result.hresult != 0)
      Report({result.message, 0, ui::MB_OK | ui::MB_ICONINFORMATION});
  } else {
    stored = SlipRegistration::Register(*item.slip, computerName_, OptionsOf(item));
  }
  if (!ReleaseItemLocks(item))
    Report({{}, 353, ui::MB_OK | ui::MB_ICONEXCLAMATION});
  lastRegisteredId_ = stored.id;
  if (item.printThisSlip && stored.id != 0)
    PrintAfterRegist(stored.id, header.NDfhNTmsmNYosi);
  // The clerk hears that the change was stored, as a new slip's number is told.
  if (stored.id != 0)
    PostRegisteredNumber(header.NDfhDenno, true);
  PostRegistEvent(stored.prevId, stored.id);
}

// A new slip is printed when the server answers condition 1 or when the item was to be approved.
// Its event carries 0 as the previous id, because there is no earlier slip.
void CJ6360Doc::RegistNewSlip(const RegistItem& item) {
  const RegisteredSlip stored =
      SlipRegistration::Register(*item.slip, computerName_, OptionsOf(item));
  if (!ReleaseItemLocks(item))
    Report({{}, 353, ui::MB_OK | ui::MB_ICONEXCLAMATION});
  lastRegisteredId_ = stored.id;
  if (stored.condition == 1 || item.approve)
    PrintAfterRegist(stored.id, item.slip->header.NDfhNTmsmNYosi);
  PostRegisteredNumber(stored.number);
  PostRegistEvent(0, stored.id);
}

// The login user is read when the slip is registered, not when it was queued.
RegistOptions CJ6360Doc::OptionsOf(const RegistItem& item) const {
  return RegistOptions{item.approve, ui::UserProfile::LoginUserId(), item.keepsDrawnNumber};
}

void CJ6360Doc::RegistFailed(const RegistItem& item, const com::ComError& error) {
  ReportRegistFailure(error);
  WriteFailureLog(item, error);
  // After a failure the release is best effort and silent: the failure was shown.
  ReleaseItemLocks(item);
  if (!item.forAnotherScreen)
    return;
  // The screen that asked for the slip learns that none was registered, and this screen, opened
  // for that slip alone, closes.
  PostRegistEvent(0, 0);
  // PostMessage returns before the message is handled, and the message carries a bare pointer to
  // this text. The string is static so that the pointer still holds when the view reads it; a
  // local string would be gone by then.
  static const std::u16string kId = kProgramIdWide;
  if (ui::CView* view = GetFirstView())
    view->PostMessage(ui::kMsgMayClose, reinterpret_cast<ui::WPARAM>(kId.c_str()), 0);
}

// Returns false if at least one release failed. The item is const and keeps its ids, unlike the
// document, whose ids UnlockRecords sets to 0.
bool CJ6360Doc::ReleaseItemLocks(const RegistItem& item) {
  bool released = true;
  try {
    SlipRegistration::UnlockRecords(item.lockOrderId, item.lockSlipId, item.lockSlipId2);
  } catch (const com::ComError& error) {
    released = false;
  }
  // Each lock of the lock component is released by itself, whatever became of the others.
  for (const int32_t lock : {item.lockShipmentId, item.lockTakeOverId}) {
    if (lock == 0)
      continue;
    try {
      recordLocks_.Unlock(lock);
    } catch (const com::ComError&) {
      released = false;
    }
  }
  return released;
}

void CJ6360Doc::ReportRegistFailure(const com::ComError& error) {
  // The clerk reads the refusal's own words; the failure log keeps the statement with them.
  Report({slipkit::ClerkFailureText(error), 0, ui::MB_OK | ui::MB_ICONEXCLAMATION});
}

// Message boxes belong to the user-interface thread. Called there, the report is shown at once;
// from another thread it goes into pendingReports_ and a posted kMsgRegistReport asks the view to
// have it shown. Without a view there is nothing to post to and the report is not kept.
void CJ6360Doc::Report(PendingReport report) {
  if (std::this_thread::get_id() == uiThread_) {
    ShowReport(report);
    return;
  }
  ui::CView* view = GetFirstView();
  if (view == nullptr)
    return;
  {
    std::lock_guard lock(reportsMutex_);
    pendingReports_.push_back(std::move(report));
  }
  view->PostMessage(kMsgRegistReport, 0, 0);
}

void CJ6360Doc::ShowReport(const PendingReport& report) {
  // A message number wins over the text, so callers leave it 0 to show their own words. Below, the
  // whole icon mask is compared because Win32 icon values share bits: the question mark is 0x20
  // and the exclamation mark 0x30.
  if (report.message != 0)
    ShowMessage(report.message, report.type);
  else if ((report.type & ui::MB_ICONEXCLAMATION) == ui::MB_ICONEXCLAMATION)
    ReportComError(com::ComError(com::E_FAIL, report.text));
  else
    ShowText(report.text, report.type);
}

void CJ6360Doc::ShowPendingReports() {
  // One call empties the list, so a later kMsgRegistReport may find nothing and returns quietly.
  // The mutex covers just the removal of one report: a box can stay open for long, and the worker
  // would otherwise wait for it in Report.
  for (;;) {
    PendingReport report;
    {
      std::lock_guard lock(reportsMutex_);
      if (pendingReports_.empty())
        return;
      report = std::move(pendingReports_.front());
      pendingReports_.pop_front();
    }
    ShowReport(report);
  }
}

// A null item means the working slip's line. The last argument says whether the user may see cost
// figures.
void CJ6360Doc::AppendDetailLineText(std::u16string& text, int n, const RegistItem* item) const {
  const SalesSlip& slip = item != nullptr ? *item->slip : store_.working();
  const size_t i = Index(n);
  j6360::AppendDetailLineText(text, slip.lines[i], CodesOf(i), lists_.userAuthorityArari == 1);
}

// Reads a pasted text into line n in steps: parse, check the amounts, then complete the product
// from its master. The line is already written while parsing, so a refusal at a later step clears
// the line and its codes, and the row's earlier content does not come back. Returns 1 when the
// text was taken, otherwise 0.
int CJ6360Doc::ReadDetailLineText(std::u16string_view text, int n, int k) {
  const size_t i = Index(n);
  // The cost a user does not see comes from the product master below.
  const LineTextContext context{lists_.userAuthorityArari == 1, taxCodes_,
                                [](std::u16string_view) { return Currency(); }};
  RowCodes codes;
  SalesSlipLine& line = store_.working().lines[i];
  LineTextResult result = j6360::ReadDetailLineText(text, k, context, line, codes);
  // A text may carry amounts no typed line can: the slip's sums and taxes would not hold them.
  if (const int32_t message = SlipAmounts::CheckLineAmounts(line);
      result == LineTextResult::kTaken && message != 0) {
    ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    result = LineTextResult::kInvalid;
  }
  if (result == LineTextResult::kTaken && line.NDfNSmsmOldID != 0) {
    if (std::string refusal = TakePastedProduct(line, codes); !refusal.empty()) {
      ShowText(refusal, ui::MB_OK | ui::MB_ICONEXCLAMATION);
      result = LineTextResult::kInvalid;
    }
  }
  if (result == LineTextResult::kTaken) {
    // The codes are stored this late because TakePastedProduct still changes them.
    store_.kept(n) = codes;
    return 1;
  }
  if (result == LineTextResult::kTooLong)
    ShowText(kLineTextTooLong, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  store_.ClearLine(line);
  store_.kept(n) = {};
  return 0;
}

// An empty return means the product was accepted; otherwise the text is what the clerk is shown.
std::string CJ6360Doc::TakePastedProduct(SalesSlipLine& line, RowCodes& codes) {
  ProductLookup product;
  try {
    product = SlipServer::Product(line.NDfNSmsmOldID, store_.working().header);
  } catch (const com::ComError& error) {
    return error.what();
  }
  // The pasted id and the pasted code must name the same product. If the id finds product A100
  // while the text says B200, the line is refused.
  if (product.result != 0 || product.code != line.NDfNSmsmScd.view())
    return kPastedProductUnusable + line.NDfNSmsmScd.Utf8();
  // The master's values replace those of the text, in the line and in the row codes alike, so a
  // text copied earlier does not bring in outdated tax marks.
  line.NDfNSmsmZkbn = product.stockClass;
  line.NDfNSmsmReducedTaxHan = product.reducedTaxHan;
  line.NDfNSmsmReducedTaxShi = product.reducedTaxShi;
  codes.taxKind = product.taxKind;
  codes.komi2 = product.komi2;
  codes.reducedTaxHan = product.reducedTaxHan;
  codes.reducedTaxShi = product.reducedTaxShi;
  // For these users the text reader was given a cost of 0, and the master's cost takes its place
  // here.
  if (lists_.userAuthorityArari != 1)
    line.NDfGentan = product.cost;
  return {};
}

RowCodes CJ6360Doc::CodesOf(size_t n) const {
  return store_.kept(static_cast<int>(n));
}

std::vector<RowCodes> CJ6360Doc::RowCodesOfSlip() const {
  std::vector<RowCodes> codes(kLines);
  for (size_t n = 0; n < codes.size(); ++n)
    codes[n] = CodesOf(n);
  return codes;
}

// An item without row codes is logged with the codes of the slip now in the store. When the entry
// cannot be written, the clerk gets a second message with the log's path, after the one about the
// registration itself.
bool CJ6360Doc::WriteFailureLog(const RegistItem& item, const com::ComError& error) {
  const std::string path = FailureLogPath();
  const std::u16string entry = FailureLogEntry(
      win::Now(), error.what(), *item.slip,
      item.rowCodes.empty() ? RowCodesOfSlip() : item.rowCodes, lists_.userAuthorityArari == 1);
  if (AppendFailureLog(path, entry))
    return true;
  ReportRegistFailure(
      com::ComError(com::E_FAIL, "登録できなかった伝票をログに書き込めませんでした。\r\n" + path));
  return false;
}

// The message carries the slip number in wParam, and 1 in lParam for a changed slip or 0 for a new
// one.
void CJ6360Doc::PostRegisteredNumber(int32_t number, bool updated) {
  if (ui::CView* view = GetFirstView())
    view->PostMessage(kMsgRegisteredNumber, static_cast<ui::WPARAM>(number), updated ? 1 : 0);
}

// The print runs on the user-interface thread, which owns the windows the print may show.
void CJ6360Doc::PrintAfterRegist(int32_t id, int16_t formOverride) {
  // With printAfterRegist_ off no print is posted, whatever the caller decided about the slip.
  if (!printAfterRegist_)
    return;
  if (ui::CView* view = GetFirstView())
    view->PostMessage(kMsgPrintRegistered, static_cast<ui::WPARAM>(id),
                      static_cast<ui::LPARAM>(formOverride));
}

void CJ6360Doc::LoadDeliveryNoteSettings() {
  const nuvclient::DeliveryNoteSettings settings = nuvclient::DeliveryNoteSettings::Load();
  printAfterRegist_ = settings.issueEachTime == 1;
  outputKind_ = settings.output;
}

// The parameters stand in reverse order, lParam before wParam. RegistStoredSlip passes the
// previous id and then the new one, so the view finds the new id in wParam and the previous one in
// lParam.
void CJ6360Doc::PostRegistEvent(ui::LPARAM lParam, ui::WPARAM wParam) {
  if (ui::CView* view = GetFirstView())
    view->PostMessage(kMsgRegistEvent, wParam, lParam);
}

// The tax lines are preset after a failed read too, from whatever entries amounts_ then holds.
bool CJ6360Doc::LoadTaxRates() {
  bool loaded = true;
  try {
    SlipLookups::LoadTaxRates(store_.taxPeriods(), *amounts_);
  } catch (const com::ComError& error) {
    ReportComError(error);
    loaded = false;
  }
  PresetTaxLines();
  return loaded;
}

// Returns 0 when a term was found, 1 when there is none and 2 when it could not be read. The date
// is reset first, so a failed read does not leave an older one in use.
int32_t CJ6360Doc::LoadLatestCompanyTerm() {
  latestTermEndDate_ = 0;
  try {
    latestTermEndDate_ = SlipLookups::LatestCompanyTermEnd();
  } catch (const com::ComError& error) {
    ReportComError(error);
    return 2;
  }
  return latestTermEndDate_ == 0 ? 1 : 0;
}

void CJ6360Doc::LoadProjectClasses() {
  SlipLookups::LoadProjectClasses(lists_.projectClasses);
}

void CJ6360Doc::LoadUserItemNames() {
  SlipLookups::LoadItemNames(lists_.itemNames);
}

// Returns 0 after a failed read and keeps the earlier date, which CheckClosedPeriod and
// ConfirmApprovalChange go on using.
int CJ6360Doc::LoadStockCarryOverDate() {
  try {
    stockCarryOverDate_ = SlipLookups::StockCarryOverDate();
  } catch (const com::ComError& error) {
    ReportComError(error);
    return 0;
  }
  return 1;
}

// A failed read is shown and leaves taxCodes_ as it was. RefreshMasters reads the same master
// again, and in OnNewDocument it is that second read which can refuse the document.
void CJ6360Doc::LoadTaxCodes() {
  try {
    taxCodes_ = SlipLookups::TaxCodeMaster();
  } catch (const com::ComError& error) {
    ReportComError(error);
  }
}

// Starts from 0, so a user whose right cannot be read is treated as having none: pasted costs are
// then ignored in favour of the master's.
void CJ6360Doc::LoadUserAuthority() {
  lists_.userAuthorityArari = 0;
  try {
    lists_.userAuthorityArari =
        SlipLookups::UserAuthorityArari(ui::UserProfile::LoginUserId(), SlipLookups::AreaId());
  } catch (const com::ComError& error) {
    ReportComError(error);
  }
}

// UserRights answers in bits: 2 is the approval right and 1 the right that HasUserRight asks for.
// An answer of 3 passes both tests, an answer of 1 passes the other one alone.
bool CJ6360Doc::HasApprovalRight(const std::string& userId, const std::string& secondUserId) const {
  return (SlipLookups::UserRights(userId, secondUserId) & 2) != 0;
}

bool CJ6360Doc::HasUserRight(const std::string& userId) const {
  return (SlipLookups::UserRights(userId, {}) & 1) != 0;
}

std::string CJ6360Doc::GetUserShortName(const std::string& userId) const {
  return SlipLookups::UserShortName(userId);
}

ui::HWND CJ6360Doc::OwnerWindow() const {
  // Once the document closes its boxes have no owner: the view may be gone.
  if (view_ == nullptr || closing_ || std::ranges::find(GetViews(), view_) == GetViews().end())
    return {};
  // Reached once view_ is known to be among the document's views. The search before it compares
  // pointers and does not touch the view itself.
  return view_->GetSafeHwnd();
}

// ---- Stored slips ------------------------------------------------------------------------

bool CJ6360Doc::LoadSlip(int32_t oldId, int32_t id) {
  // Read whole into a slip of its own first: a failure leaves the shown slip as it was.
  auto slip = std::make_unique<SalesSlip>();
  SlipLoading::Result rows;
  FetchedSlip fetched;
  ado::RecordsetPtr customer;
  try {
    fetched = SlipServer::Fetch(oldId, id);
    if (std::string refusal = ReadWholeSlip(*fetched.header, *fetched.detail, *slip, rows);
        !refusal.empty()) {
      ShowText(refusal, ui::MB_OK | ui::MB_ICONEXCLAMATION);
      return false;
    }
    // Asked with the fetched slip's own customer and date, and before the commit, so a failed
    // customer read also leaves the shown slip alone.
    customer = SlipServer::Customer(slip->header.NDfhLink1OldID, employeeSelector_,
                                    departmentSelector_, slip->header.NDfhYmd1);
  } catch (const com::ComError& error) {
    ReportComError(error);
    return false;
  }
  // SetEditMode reads these words later, so they have to be those of the slip just fetched.
  statusWords_ = {fetched.rights, fetched.status, fetched.journal};
  takeOverTaxDate_ = 0;
  CommitSlip(*slip, rows);
  ReadCustomerRs(*customer);
  SaveSlip();
  fetched.header->Close();
  fetched.detail->Close();
  return true;
}

// Returns a refusal text when the detail rows cannot be taken and throws when there is no header
// row, so callers have to handle both. The slip is not touched until the rows have passed their
// check.
std::string CJ6360Doc::ReadWholeSlip(ado::Recordset& header, ado::Recordset& detail,
                                     SalesSlip& slip, SlipLoading::Result& rows) {
  if (std::string refusal = SlipLoading::CheckDetailRows(detail, amounts_->entries());
      !refusal.empty())
    return refusal;
  InitSlipBuffer(&slip);
  PresetTaxLinesOf(slip, amounts_->entries());
  if (header.RecordCount() == 0)
    throw com::ComError(com::E_FAIL);
  header.MoveFirst();
  SlipRecordsets::ReadHeader(header, slip.header);
  rows = SlipLoading::ReadDetailRows(detail, slip, amounts_->entries());
  return {};
}

// ResetSlipState clears the used rows and the tax values, so the new slip's own are set after it
// and not before.
void CJ6360Doc::CommitSlip(const SalesSlip& slip, const SlipLoading::Result& rows) {
  ResetSlipState();
  store_.working() = slip;
  store_.SetUsed(rows.used, rows.usedCount);
  amounts_->SetTaxValues(rows.taxValues);
}

// Returns 0 when the source may be taken over, otherwise a refusal code. conditionClass 0 refuses
// an order (kind 80) with 7, a shipment (25) with 9 and an estimate (90) with 6; an estimate past
// that test is still refused with 8 when its account is not 0. Other kinds give 0. A source that
// is not found throws.
int CJ6360Doc::CheckSource(int16_t kind) {
  const SalesSlipHeader& header = store_.working().header;
  if (kind == 80) {
    const SourceState source = SlipTakeOver::OrderSlip(header.NDfhNJuchID);
    if (!source.found)
      throw com::ComError(com::E_FAIL);
    // The "or" keeps an approval noted earlier, and the shipment's mark is passed back unchanged.
    // The shipment branch does the same the other way round.
    store_.NoteSourceApproved(store_.OrderSourceApproved() || source.approved,
                              store_.ShipmentSourceApproved());
    return source.conditionClass == 0 ? 7 : 0;
  }
  if (kind == 25) {
    const SourceState source = SlipTakeOver::ShipmentSlip(header.NDfhNSykhID);
    if (!source.found)
      throw com::ComError(com::E_FAIL);
    store_.NoteSourceApproved(store_.OrderSourceApproved(),
                              store_.ShipmentSourceApproved() || source.approved);
    return source.conditionClass == 0 ? 9 : 0;
  }
  if (kind == 90) {
    const SourceState source = SlipTakeOver::EstimateSlip(header.NDfhNMithID);
    if (!source.found)
      throw com::ComError(com::E_FAIL);
    return source.conditionClass == 0 ? 6 : source.account != 0 ? 8 : 0;
  }
  return 0;
}

// Turns the build's answer into the take-over codes: 1 when nothing was built, 3 for result 1, 10
// for result 2, and 5 for rows that were refused, whose reason is shown here. With 0, slip and
// rows are filled.
int CJ6360Doc::ReadBuiltSlip(const BuiltSlip& built, SalesSlip& slip, SlipLoading::Result& rows) {
  if (!built.built)
    return 1;
  if (built.result == 1 || built.result == 2)
    return built.result == 1 ? 3 : 10;
  if (std::string refusal = ReadWholeSlip(*built.header, *built.detail, slip, rows);
      !refusal.empty()) {
    ShowText(refusal, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return 5;
  }
  return 0;
}

// Returns 0 on success, 4 when the source's lock is refused, 5 on an error, and otherwise the code
// of CheckSource or ReadBuiltSlip. The built slip is kept apart until the source is locked, so a
// refusal leaves the shown slip in place.
int CJ6360Doc::TakeOverLinkedSlip(int16_t kind, int32_t number) {
  auto slip = std::make_unique<SalesSlip>();
  SlipLoading::Result rows;
  try {
    if (const int refused = CheckSource(kind); refused != 0)
      return refused;
    if (const int refused =
            ReadBuiltSlip(SlipTakeOver::Build(kind, number, store_.working().header), *slip, rows);
        refused != 0)
      return refused;
    // An order's lock is kept in takeOverLockId_ and a shipment's in shipmentLockId_. Other kinds
    // take no lock and count as locked.
    const bool locked = kind == 80 ? LockSource("NJuch", slip->header.NDfhNJuchID, takeOverLockId_)
                        : kind == 25
                            ? LockSource("NSykh", slip->header.NDfhNSykhID, shipmentLockId_)
                            : true;
    if (!locked)
      return 4;
  } catch (const com::ComError&) {
    if (kind == 25 && shipmentLockId_ != 0) {
      try {
        recordLocks_.Unlock(shipmentLockId_);
        shipmentLockId_ = 0;
      } catch (const com::ComError&) {
        ShowMessage(353, ui::MB_OK | ui::MB_ICONEXCLAMATION);
      }
    }
    return 5;
  }
  CommitSlip(*slip, rows);
  // Negative values become 0, the value ClearSlip also sets: -1 gives 0, a positive date stays as
  // it is.
  takeOverTaxDate_ = std::max(slip->header.NDfhMotoDenpYmd, 0);
  SaveSlip();
  return 0;
}

// Starts from a fresh header and takes just NDfhDenku from the working one; the rest comes from
// the request and the customer. Uses the return codes of ReadBuiltSlip and of the lock step in
// TakeOverLinkedSlip, and 11 when the customer is not found or its NTmsmResult is not 0.
int CJ6360Doc::TakeOverShipment(const ShipmentRequest& request) {
  SalesSlipHeader header;
  header.NDfhDkbn = kSalesDataKind;
  header.NDfhDenku = store_.working().header.NDfhDenku;
  header.NDfhYmd1 = header.NDfhYmd2 = request.date;
  header.NDfhDenno = request.number;
  header.NDfhLink1OldID = request.customerOldId;
  header.NDfhNTmsmTcd.Assign(request.customerCode);
  header.NDfhNSykhID = request.shipmentId;
  auto slip = std::make_unique<SalesSlip>();
  SlipLoading::Result rows;
  ado::RecordsetPtr customer;
  try {
    customer = SlipServer::Customer(request.customerOldId, employeeSelector_, departmentSelector_,
                                    request.date);
    if (customer->RecordCount() == 0)
      return 11;
    customer->MoveFirst();
    if (const com::Variant result = customer->GetValue("NTmsmResult");
        !result.IsNull() && result.ToI4() != 0)
      return 11;
    SlipRecordsets::ReadCustomerSnapshot(*customer, header);
    // The column may be absent from the rows or null, and the header then keeps the value it has.
    if (customer->FieldIndex("NTmsmTax") >= 0 && !customer->GetValue("NTmsmTax").IsNull())
      header.NDfhTax = customer->GetValue("NTmsmTax").ToI2();
    if (const int refused = ReadBuiltSlip(SlipTakeOver::Build(25, 0, header), *slip, rows);
        refused != 0)
      return refused;
    // The customer's snapshot as read for the request.
    SlipRecordsets::ReadCustomerSnapshot(*customer, slip->header);
    if (!LockSource("NSykh", slip->header.NDfhNSykhID, shipmentLockId_))
      return 4;
  } catch (const com::ComError&) {
    return 5;
  }
  CommitSlip(*slip, rows);
  takeOverTaxDate_ = std::max(slip->header.NDfhMotoDenpYmd, 0);
  ReadCustomerRs(*customer);
  SaveSlip();
  return 0;
}

// held changes only when the new lock was granted. A failed release of the earlier lock is shown,
// but the result stays true because the new source is locked.
bool CJ6360Doc::LockSource(const char* table, int32_t id, int32_t& held) {
  const slipkit::LockAnswer answer = recordLocks_.Lock(table, id);
  if (!answer.locked)
    return false;
  // The new source is locked first; the one it replaces is let go after.
  const int32_t earlier = std::exchange(held, answer.number);
  if (earlier != 0) {
    try {
      recordLocks_.Unlock(earlier);
    } catch (const com::ComError&) {
      ShowMessage(353, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    }
  }
  return true;
}

// Turns the shown slip into a new one: locks are released, state and status words go back to 0,
// and the columns named in the forget lists are reset. If a lock cannot be released the clerk is
// told and the copy goes on.
void CJ6360Doc::CopySlip() {
  if ((rlockJucId_ != 0 || rlockNDfId_ != 0 || rlockNDfId2_ != 0 || shipmentLockId_ != 0 ||
       takeOverLockId_ != 0) &&
      !UnlockRecords())
    ShowMessage(353, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  SalesSlipHeader& header = store_.working().header;
  int16_t revenueType = 0;
  try {
    // Read before ForgetFields changes the header that supplies the customer and the date. If the
    // read fails, the copy goes on with a revenue type of 0.
    revenueType = SlipLookups::CustomerRevenueType(header.NDfhLink1OldID, header.NDfhYmd1);
  } catch (const com::ComError& error) {
    ReportComError(error);
  }
  store_.SetEditState(0);
  store_.SetEditFlag(0);
  statusWords_.fill(0);
  slipkit::ForgetFields(header, nuvschema::columns::kNDfhCopyForgets);
  header.NDfhInputUserID.AssignUtf8(ui::UserProfile::LoginUserId());
  header.NDfhKijun = revenueType;
  for (int n = 0; n < kLines; ++n) {
    if (!store_.IsUsed(n))
      continue;
    slipkit::ForgetFields(store_.working().lines[n], nuvschema::columns::kNDfCopyForgets);
    slipkit::ForgetFields(store_.working().lines[n], nuvschema::columns::kNDfLineCopyForgets);
  }
  // Tax lines forget the common columns but not those of kNDfLineCopyForgets, which apply to the
  // product lines above.
  for (SalesSlipLine& line : store_.working().taxLines)
    slipkit::ForgetFields(line, nuvschema::columns::kNDfCopyForgets);
}

void CJ6360Doc::ReadHeaderRs(const ado::Recordset& rows) {
  SlipRecordsets::ReadHeader(rows, store_.working().header);
}

void CJ6360Doc::ReadDetailRs(ado::Recordset& rows) {
  const SlipLoading::Result result =
      SlipLoading::ReadDetailRows(rows, store_.working(), amounts_->entries());
  store_.SetUsed(result.used, result.usedCount);
  amounts_->SetTaxValues(result.taxValues);
}

void CJ6360Doc::SetEditMode() {
  // Locks still held for an earlier slip are let go, never forgotten.
  if (rlockJucId_ != 0 || rlockNDfId_ != 0 || rlockNDfId2_ != 0 || shipmentLockId_ != 0)
    UnlockRecords();
  ClearRlockIds();
  // LockOrRefuse goes in as a callback, so the locks are asked for if and when DecideEditState
  // calls it. ClearRlockIds has to come before this: afterwards it would wipe the ids of the locks
  // just taken.
  const EditState decided =
      SlipLoading::DecideEditState({statusWords_[0], statusWords_[1], statusWords_[2]},
                                   store_.working().header.NDfhProgramClass.view(), IsApproved(),
                                   [this] { return LockOrRefuse(); });
  store_.SetEditState(decided.state);
  store_.SetEditFlag(decided.arrivalDateLocked);
}

// A refused lock and an error both give false; an error has been shown by then.
bool CJ6360Doc::LockOrRefuse() {
  const SalesSlipHeader& header = store_.working().header;
  int32_t heldOrder = 0;
  int32_t heldSlip = 0;
  int32_t heldShipment = 0;
  try {
    return LockSlipRecords(header.NDfhNJuchID, header.NDfhNSykhID, header.NDfhID, header.NDfhDfhID,
                           header.NDfhDfhID2, &heldOrder, &heldSlip, &heldShipment) == 1;
  } catch (const com::ComError& error) {
    ReportComError(error);
    ClearRlockIds();
    return false;
  }
}

// Returns 1 when the locks asked for are held, otherwise 0 with the held numbers the server gave.
// Code 1 fills heldOrder, code 2 fills heldSlip and code 3 fills both.
int CJ6360Doc::LockSlipRecords(int32_t orderId, int32_t shipmentId, int32_t slipId,
                               int32_t journalId, int32_t journalId2, int32_t* heldOrder,
                               int32_t* heldSlip, int32_t* heldShipment) {
  const SlipLocks locks = SlipServer::Lock(orderId, slipId, journalId, journalId2, computerName_);
  if (locks.code == 1 || locks.code == 2 || locks.code == 3) {
    if (locks.code != 2)
      *heldOrder = locks.heldOrder;
    if (locks.code != 1)
      *heldSlip = locks.heldSlip;
    return 0;
  }
  // The shipment id stays 0 until its own lock is granted, so that an UnlockRecords in between
  // does not try to release a shipment lock that was never obtained.
  SetRlockIds(locks.order, locks.slip, locks.slip2, 0);
  if (shipmentId == 0)
    return 1;
  const slipkit::LockAnswer answer = recordLocks_.Lock("NSykh", shipmentId);
  if (answer.locked) {
    shipmentLockId_ = answer.number;
    return 1;
  }
  *heldShipment = answer.number;
  // The order and slip locks were granted a moment ago. They are given back so that a refused
  // shipment does not leave the others held.
  UnlockRecords();
  return 0;
}

// The ids go to 0 even when a release failed, so a second call has nothing left to try. False
// tells the caller that at least one release did not succeed.
bool CJ6360Doc::UnlockRecords() {
  bool released = true;
  try {
    SlipRegistration::UnlockRecords(rlockJucId_, rlockNDfId_, rlockNDfId2_);
  } catch (const com::ComError& error) {
    ReportComError(error);
    released = false;
  }
  // The locks of the lock component go whatever became of the others.
  for (int32_t* lock : {&shipmentLockId_, &takeOverLockId_}) {
    if (*lock == 0)
      continue;
    try {
      recordLocks_.Unlock(*lock);
    } catch (const com::ComError& error) {
      ReportComError(error);
      released = false;
    }
    *lock = 0;
  }
  ClearRlockIds();
  return released;
}

// With fromCurrent the remembered search goes on from the slip on the screen; otherwise a new
// search starts and replaces the remembered one. MoveSlip takes an answer of 0 as no neighbour.
int32_t CJ6360Doc::NeighbourOldId(bool previous, bool fromCurrent) {
  ado::RecordsetPtr condition = SlipRecordsets::EmptyCondition();
  const std::string user = ui::UserProfile::LoginUserId();
  if (fromCurrent) {
    SlipSearchCondition next = searchCondition_;
    next.slipId = store_.working().header.NDfhOldID;
    // Once a new search has been started, the user filter follows ownSlipsOnly_ at each step, so
    // switching it off empties the filter. Before that, the input user already in the remembered
    // condition stays.
    if (navigationPrepared_)
      next.inputUser.AssignUtf8(ownSlipsOnly_ ? user : std::string());
    WriteSearchConditionRs(next, *condition);
  } else {
    searchCondition_ = SlipSearchCondition{};
    if (ownSlipsOnly_)
      searchCondition_.inputUser.AssignUtf8(user);
    SlipRecordsets::WriteSearchCondition(*condition, searchCondition_);
    navigationPrepared_ = true;
  }
  return SlipServer::NeighbourOldId(previous, *condition);
}

// Fills the detail rows from the login user's latest slip, found by a search that leaves the
// remembered condition alone. Returns 0 with message 1788 when there is none and with 881 when it
// could not be read.
int CJ6360Doc::LoadPrevSlipRows(int* messageId) {
  int32_t oldId = 0;
  try {
    SlipSearchCondition condition;
    // The search runs backwards from this id, so 1 is added to let the last slip itself be found:
    // with 500 as the last id it starts from 501.
    condition.slipId = SlipServer::LastOldId() + 1;
    condition.NDfhDenku = -1;
    condition.inputUser.AssignUtf8(ui::UserProfile::LoginUserId());
    ado::RecordsetPtr row = SlipRecordsets::EmptyCondition();
    SlipRecordsets::WriteSearchCondition(*row, condition);
    oldId = SlipServer::NeighbourOldId(true, *row);
  } catch (const com::ComError& error) {
    ReportComError(error);
    *messageId = 881;
    return 0;
  }
  if (oldId == 0) {
    *messageId = 1788;
    return 0;
  }
  if (ReadSlipRows(oldId) == 0) {
    *messageId = 881;
    return 0;
  }
  return 1;
}

// Replaces the working slip's rows and the status words but not its header. The rows are checked
// first, so a refusal comes before either is changed.
int CJ6360Doc::ReadSlipRows(int32_t oldId) {
  try {
    FetchedSlip fetched = SlipServer::Fetch(oldId, 0);
    if (std::string refusal = SlipLoading::CheckDetailRows(*fetched.detail, amounts_->entries());
        !refusal.empty()) {
      ShowText(refusal, ui::MB_OK | ui::MB_ICONEXCLAMATION);
      return 0;
    }
    statusWords_ = {fetched.rights, fetched.status, fetched.journal};
    ReadDetailRs(*fetched.detail);
  } catch (const com::ComError& error) {
    ReportComError(error);
    return 0;
  }
  return 1;
}

// The server answers the working slip with a whole slip, which replaces it once it has been read
// completely. SaveSlip is not called here, unlike in LoadSlip.
int CJ6360Doc::LoadLatestMasters() {
  auto slip = std::make_unique<SalesSlip>();
  SlipLoading::Result rows;
  try {
    FetchedSlip latest = SlipServer::LatestMasters(store_.working());
    if (std::string refusal = ReadWholeSlip(*latest.header, *latest.detail, *slip, rows);
        !refusal.empty()) {
      ShowText(refusal, ui::MB_OK | ui::MB_ICONEXCLAMATION);
      return 0;
    }
  } catch (const com::ComError& error) {
    ReportComError(error);
    return 0;
  }
  CommitSlip(*slip, rows);
  return 1;
}

// Besides filling the rows it remembers the condition, which the next step of NeighbourOldId
// starts from.
void CJ6360Doc::WriteSearchConditionRs(SlipSearchCondition condition, ado::Recordset& rows) {
  SlipRecordsets::WriteSearchCondition(rows, condition);
  searchCondition_ = condition;
}

bool CJ6360Doc::MovePrevSlip(bool fromCurrent, int* messageId) {
  return MoveSlip(true, fromCurrent, messageId);
}

bool CJ6360Doc::MoveNextSlip(bool fromCurrent, int* messageId) {
  return MoveSlip(false, fromCurrent, messageId);
}

// Returns false with 1788 when there is no neighbour and with 881 when the slip could not be
// loaded. After an error in the search itself messageId is left alone, since the error has been
// shown.
bool CJ6360Doc::MoveSlip(bool previous, bool fromCurrent, int* messageId) {
  int32_t oldId = 0;
  try {
    oldId = NeighbourOldId(previous, fromCurrent);
  } catch (const com::ComError& error) {
    ReportComError(error);
    return false;
  }
  if (oldId == 0) {
    *messageId = 1788;
    return false;
  }
  if (!LoadSlip(oldId, 0)) {
    *messageId = 881;
    return false;
  }
  // The old slip's locks go after the new slip is loaded, so a failed load leaves the clerk with
  // the old slip still locked. Message 353 is a warning here: the move succeeded and the result is
  // true.
  if ((rlockJucId_ != 0 || rlockNDfId_ != 0 || rlockNDfId2_ != 0 || shipmentLockId_ != 0 ||
       takeOverLockId_ != 0) &&
      !UnlockRecords())
    *messageId = 353;
  SetEditMode();
  return true;
}

// ---- Linked order-received and shipment slips --------------------------------------------

bool CJ6360Doc::LockLinkedOrderSlip(int32_t orderId) {
  return LockLinked("NJuch", orderId, takeOverLockId_);
}

bool CJ6360Doc::LockLinkedShipmentSlip(int32_t shipmentId) {
  return LockLinked("NSykh", shipmentId, shipmentLockId_);
}

// Unlike LockSource, this does not release a lock whose number is already in lockId.
bool CJ6360Doc::LockLinked(const char* table, int32_t id, int32_t& lockId) {
  try {
    const slipkit::LockAnswer answer = recordLocks_.Lock(table, id);
    // A refused lock leaves the id as it was: another screen's lock is never ours to release.
    if (!answer.locked)
      return false;
    lockId = answer.number;
    return true;
  } catch (const com::ComError& error) {
    ReportComError(error);
    return false;
  }
}

// The id stays when the release fails, so it can be tried again, unlike in UnlockRecords. An id of
// 0 counts as released.
bool CJ6360Doc::ReleaseLinkedSlipLock(int32_t& lockId) {
  if (lockId == 0)
    return true;
  try {
    recordLocks_.Unlock(lockId);
  } catch (const com::ComError& error) {
    ReportComError(error);
    return false;
  }
  lockId = 0;
  return true;
}

bool CJ6360Doc::ReleaseLinkedSlipLocks() {
  // Each goes by itself: a failed release does not keep the other lock.
  const bool order = ReleaseLinkedSlipLock(takeOverLockId_);
  const bool shipment = ReleaseLinkedSlipLock(shipmentLockId_);
  return order && shipment;
}

int CJ6360Doc::CheckOrderSlipState(int32_t orderId) {
  return CheckSourceSlipState(orderId, &SlipTakeOver::OrderSlip);
}

int CJ6360Doc::CheckShipmentSlipState(int32_t shipmentId) {
  return CheckSourceSlipState(shipmentId, &SlipTakeOver::ShipmentSlip);
}

// Returns 1 for an approved source, 0 for one not approved or for an id below 1, and -1 when the
// state could not be read. A plain truth test would take -1 for approved, so callers have to
// compare the value.
int CJ6360Doc::CheckSourceSlipState(int32_t id, SourceState (*read)(int32_t)) {
  if (id < 1)
    return 0;
  try {
    const SourceState state = read(id);
    if (!state.found)
      throw com::ComError(com::E_FAIL, kLinkedSlipUnreadable);
    return state.approved ? 1 : 0;
  } catch (const com::ComError& error) {
    ReportComError(error);
    return -1;
  }
}

// A slip without a source may be deleted. With an order id the order alone decides; otherwise the
// shipment must not be closed, nor the order behind it. A failed read counts as no.
bool CJ6360Doc::CanDeleteSlip() {
  const SalesSlipHeader& header = store_.working().header;
  if (header.NDfhNJuchID == 0 && header.NDfhNSykhID == 0)
    return true;
  try {
    if (header.NDfhNJuchID != 0)
      return OrderSourceOpen(header.NDfhNJuchID);
    if (!SlipTakeOver::SourceExists(25, header.NDfhNSykhID))
      return true;
    const SourceState shipment = SlipTakeOver::ShipmentSlip(header.NDfhNSykhID);
    if (shipment.closed)
      return false;
    return shipment.orderId == 0 || OrderSourceOpen(shipment.orderId);
  } catch (const com::ComError& error) {
    ReportComError(error);
    return false;
  }
}

// A source that does not exist cannot forbid the deletion, so its existence is asked before its
// state is read.
bool CJ6360Doc::OrderSourceOpen(int32_t orderId) {
  if (!SlipTakeOver::SourceExists(80, orderId))
    return true;
  return !SlipTakeOver::OrderSlip(orderId).closed;
}

bool CJ6360Doc::CanDeleteRow() {
  try {
    return SlipTakeOver::RowsDeletable(store_.working().header.NDfhNJuchID,
                                       store_.working().header.NDfhNSykhID);
  } catch (const com::ComError& error) {
    ReportComError(error);
    return false;
  }
}

// ---- Field values, warehouses and prices ------------------------------------------------

bool CJ6360Doc::GetOrganisationWarehouseCode(std::u16string& warehouse,
                                             std::u16string_view organisation) {
  ado::RecordsetPtr found = SlipLookups::MasterRecord(
      88, 2, com::Variant(com::text::FromUtf16(organisation)), store_.working().header.NDfhYmd1);
  if (!found)
    return false;
  ado::RecordsetPtr store =
      SlipLookups::MasterRecord(51, 3, com::Variant(found->GetValue("SoshikiNEmsSoOldID").ToI4()),
                                store_.working().header.NDfhYmd1);
  // The two missing records are treated differently: an unknown organisation gives false and
  // leaves warehouse as it was, while an organisation whose warehouse has no record throws.
  // Callers need to handle both.
  if (!store)
    throw com::ComError(com::E_FAIL);
  std::string code = store->GetValue("NEmsCode").ToText();
  nuvtools::NormalizeInPlace(code, nuvtools::kNormalizeTrim);
  warehouse = com::text::ToUtf16(code);
  return true;
}

// An unknown code throws and does not come back as 0, so callers have to catch the error.
int32_t CJ6360Doc::GetWarehouseOldID(std::u16string_view code) {
  ado::RecordsetPtr store = SlipLookups::MasterRecord(
      51, 2, com::Variant(com::text::FromUtf16(code)), store_.working().header.NDfhYmd1);
  if (!store)
    throw com::ComError(com::E_FAIL);
  return store->GetValue("NEmsOldID").ToI4();
}

std::u16string CJ6360Doc::ChooseWarehouseCode(std::u16string_view product,
                                              std::u16string_view organisation) {
  return SlipFieldValues::ChooseWarehouseCode(product, organisation);
}

std::string CJ6360Doc::FormatNumberText(std::string_view number, size_t count) {
  return ToolsText::FormatNumberText(number, count);
}

std::string CJ6360Doc::NormalizeText(std::string_view text) {
  std::string normalized(text);
  nuvtools::NormalizeInPlace(normalized, nuvtools::kNormalizeTrim);
  return normalized;
}

std::vector<CJ6360Doc::DispPriceRecord> CJ6360Doc::GetDispPrice(int n) {
  std::vector<DispPriceRecord> records;
  const SalesSlipLine& line = store_.working().lines[Index(n)];
  try {
    ado::RecordsetPtr rows =
        SlipServer::DispPrices(store_.working().header.NDfhLink1OldID, line.NDfNSmsmOldID);
    if (rows->RecordCount() == 0)
      return records;
    // Takes at most five records, in the order in which the server sends them.
    for (rows->MoveFirst(); !rows->IsEOF() && records.size() < 5; rows->MoveNext()) {
      records.push_back({rows->GetValue("PriceUribi").ToI4(), rows->GetValue("PriceBaika").ToCy(),
                         com::text::ToUtf16(rows->GetValue("PriceZei").ToText()),
                         rows->GetValue("PriceGenka").ToCy(), rows->GetValue("PriceHyo").ToCy(),
                         com::text::ToUtf16(rows->GetValue("PriceMei").ToText())});
    }
  } catch (const com::ComError&) {
    // The earlier prices are a help: without them the dialog shows none.
  }
  return records;
}

// Returns 1 with data filled, or 0 with data empty when the product is not found or a read fails.
// The handler resets data again because some of its prices may be set by then.
int32_t CJ6360Doc::GetRateCalcData(int n, RateCalcData& data) {
  data = RateCalcData{};
  const SalesSlipLine& line = store_.working().lines[Index(n)];
  ado::RecordsetPtr product;
  try {
    // The product master at the slip date gives the product's price list.
    com::ComPtr<components::IMasterCodeQuery> masters;
    if (com::FAILED(com::CreateInstance(components::kClsidMasterCodeQueryComponent, masters)) ||
        !masters)
      throw com::ComError(com::E_FAIL);
    com::ThrowIfFailed(masters->Open(components::IMasterCodeQuery::kProductKind,
                                     components::IMasterCodeQuery::kProductPriceQuery,
                                     line.NDfNSmsmScd.Utf8(), store_.working().header.NDfhYmd1,
                                     product));
    if (!product || product->RecordCount() == 0)
      return 0;
    product->MoveFirst();
    // A price the product does not have is 0.
    const auto value = [&](const std::string& name) {
      const com::Variant v = product->GetValue(name);
      return v.IsNull() ? com::Variant() : v;
    };
    data.rate = store_.working().header.NDfhNTmsmKake;
    data.standardPrice = value("NSmsmHyo").ToCy();
    // The columns are numbered from 1: sellingPrices[0] comes from NSmsmBai1.
    for (size_t i = 0; i < data.sellingPrices.size(); ++i)
      data.sellingPrices[i] = value("NSmsmBai" + std::to_string(i + 1)).ToCy();
    data.cost = value("NSmsmGen").ToCy();
    // Set before the conversion, which rounds to these decimals.
    data.decimals = line.NDfTketa;
    ConvertRateCalcPrices(line, value("NSmsmKomi").ToI2(), data);
  } catch (const com::ComError& error) {
    ReportComError(error);
    data = RateCalcData{};
    return 0;
  }
  return 1;
}

// Brings the master's prices to the line's tax basis. NDfKomi 1 against a product's 0 adds tax, 0
// against 1 takes it out, and equal values leave the amount as it is. The selling side uses
// NDfTaxRate, the cost NDfTaxRateShi.
void CJ6360Doc::ConvertRateCalcPrices(const SalesSlipLine& line, int16_t productKomi,
                                      RateCalcData& data) const {
  const int16_t code = store_.working().header.NDfhNTmsmHasu;
  const int decimals = data.decimals;
  const auto convert = [&](Currency& price, Currency rate) {
    if (line.NDfKomi == 1 && productKomi == 0)
      price = SlipAmounts::AddOuterTax(rate, price, code, decimals);
    else if (line.NDfKomi == 0 && productKomi == 1)
      price = SlipAmounts::RemoveInnerTax(rate, price, code, decimals);
    // Unit prices keep the line's decimals, halves away from zero.
    static constexpr int kModes[] = {9, 6, 6};
    // kModes has three entries, so this range test also guards its index. With other decimals the
    // price is not rounded here.
    if (decimals >= 0 && decimals <= 2)
      price = nuvtools::ConvertQuantityPrecision(price, decimals, decimals, kModes[decimals]);
  };
  convert(data.standardPrice, line.NDfTaxRate);
  for (Currency& price : data.sellingPrices)
    convert(price, line.NDfTaxRate);
  convert(data.cost, line.NDfTaxRateShi);
}

bool CJ6360Doc::DeleteSlip() {
  try {
    SlipServer::Delete(store_.working().header, computerName_);
    return true;
  } catch (const com::ComError& error) {
    ReportComError(error);
    return false;
  }
}

// Returns 1 when the number is free. An error gives 0 as well, so a number that could not be
// checked is not treated as free.
int CJ6360Doc::CheckSlipNumber() {
  try {
    return SlipServer::SlipNumberTaken(store_.working().header.NDfhDenku,
                                       store_.working().header.NDfhDenno)
               ? 0
               : 1;
  } catch (const com::ComError& error) {
    ReportComError(error);
    return 0;
  }
}

int CJ6360Doc::OpenInputConfig() {
  // The switches of this screen, and one bit per project class in use.
  int32_t flags = 0x01FFB0F7;
  // Class index k sets the bit 0x10000000 << k. With the first and the third class in use,
  // 0x01FFB0F7 becomes 0x51FFB0F7.
  for (size_t k = 0; k < lists_.projectClasses.size(); ++k)
    if (lists_.projectClasses[k].inUse != 0)
      flags |= 0x10000000 << k;
  try {
    com::ComPtr<components::IInputConfig> settings;
    if (com::FAILED(com::CreateInstance(components::kClsidInputConfig, settings)) || !settings)
      throw com::ComError(com::E_FAIL);
    int32_t answer = 0;
    nuvclient::Check(settings->ShowDialog(flags, &answer));
  } catch (const com::ComError& error) {
    ReportComError(error);
    return 0;
  }
  return 1;
}

// Returns 1 when the registration may go on, either because no message applies or because the
// clerk did not answer No. The answer rests on stockCarryOverDate_, so LoadStockCarryOverDate has
// to run earlier.
int CJ6360Doc::CheckClosedPeriod(bool stored) {
  const int32_t message = ClosedPeriod::RegistrationMessage(ClosedPeriod::ForRegistration(
      store_.working().header, store_.saved().header, stored, stockCarryOverDate_));
  if (message == 0)
    return 1;
  return ShowMessage(message, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDNO ? 0 : 1;
}

// Returns 1 or 0 as CheckClosedPeriod does; a null text means there is nothing to ask.
int CJ6360Doc::ConfirmApprovalChange() {
  const char* text = ClosedPeriod::ApprovalText(
      ClosedPeriod::ForApproval(store_.working().header, stockCarryOverDate_));
  if (text == nullptr)
    return 1;
  return ShowText(text, ui::MB_YESNO | ui::MB_ICONINFORMATION) == ui::IDNO ? 0 : 1;
}

int16_t CJ6360Doc::ApprovalConfirmation() {
  try {
    return ClosedPeriod::CompanyApprovalMode();
  } catch (const com::ComError& error) {
    ReportComError(error);
    return 1;
  }
}

// Classes count from 1 and the array from 0, so class 2 is looked up at index 1. Class 1 gives
// false whether or not it is in use.
bool CJ6360Doc::ProjectKeptInHeader(int projectClass) const {
  return (projectClass == 2 || projectClass == 3) &&
         lists_.projectClasses[static_cast<size_t>(projectClass - 1)].inUse != 0;
}

// Gives the lines the header's projects, which ProjectsMatchHeader demands at registration. Both
// ids are copied even when just one class is in use, since that check then compares both.
void CJ6360Doc::CopyHeaderProjectsToRows() {
  if (!ProjectKeptInHeader(2) && !ProjectKeptInHeader(3))
    return;
  const SalesSlipHeader& header = store_.working().header;
  for (SalesSlipLine& line : store_.working().lines) {
    if (line.NDfNSmsmOldID == 0)
      continue;
    line.NDfPj2ID = header.NDfhPj2ID;
    line.NDfPj3ID = header.NDfhPj3ID;
  }
}

// Sets message 386 when the reference objects cannot be refreshed, 469 when a list cannot be read,
// and 0 on success.
bool CJ6360Doc::RefreshMasters(int* messageId) {
  try {
    references_->Refresh();
  } catch (const com::ComError&) {
    *messageId = 386;
    return false;
  }
  try {
    // The three reads go into locals and are assigned together at the end, so a failure in one of
    // them leaves the former lists in use.
    std::array<ProjectClass, 3> classes{};
    std::array<std::u16string, 6> names{};
    SlipLookups::LoadProjectClasses(classes);
    SlipLookups::LoadItemNames(names);
    std::vector<nuvtools::TaxCodeRecord> codes = SlipLookups::TaxCodeMaster();
    lists_.projectClasses = classes;
    lists_.itemNames = std::move(names);
    taxCodes_ = std::move(codes);
  } catch (const com::ComError&) {
    *messageId = 469;
    return false;
  }
  *messageId = 0;
  return true;
}

// Sends the row to the line calculator and takes back the two counts, the quantity and the six
// extra items; the line's other columns stay. Returns false without a message when the calculator
// gives no row, and after showing the error when something fails.
bool CJ6360Doc::CalcRowByExpression(int n, std::string_view key, bool firstEntry) {
  // The grid columns an expression hears of, by the line's column they stand for.
  static constexpr std::pair<std::string_view, const char*> kColumns[] = {
      {"IRISU", "NDfIri"}, {"HAKOSU", "NDfHako"}, {"SURYO", "NDfSuryo"}, {"TANKA", "NDfTanka"}};
  // A key found in neither table leaves the name empty, and the calculator is still asked.
  std::string column;
  for (const auto& [k, name] : kColumns)
    if (k == key)
      column = name;
  for (size_t i = 0; i < kExtraItemKeys.size(); ++i)
    if (kExtraItemKeys[i].view() == key)
      column = kExtraItemColumns[i];
  SalesSlipLine& line = *GetRowPtr(n);
  try {
    com::ComPtr<components::ILineCalculator> calculator;
    if (com::FAILED(com::CreateInstance(components::kClsidLineCalculator, calculator)) ||
        !calculator)
      throw com::ComError(com::E_FAIL);
    // The line goes whole, whatever its quantity: a new line's is still 0.
    ado::RecordsetPtr sent = database::SchemaCatalogue::Instance().EmptyRecordset("NDfID");
    SlipRecordsets::WriteLineRs(*sent, line);
    sent->MoveFirst();
    ado::RecordsetPtr answer;
    nuvclient::Check(calculator->Calculate(kSalesDataKind, sent.get(), column, firstEntry, answer));
    if (!answer || (answer->IsBOF() && answer->IsEOF()))
      return false;
    // Read whole before anything is stored, so a failure leaves the line as it was.
    SalesSlipLine worked = line;
    // A count beyond the line's 16 bits is a failure, never a wrapped count.
    worked.NDfIri = answer->GetValue("NDfIri").ToI2();
    worked.NDfHako = answer->GetValue("NDfHako").ToI2();
    worked.NDfSuryo = answer->GetValue("NDfSuryo").ToCy();
    Currency* items[] = {&worked.NDfSItem1, &worked.NDfSItem2, &worked.NDfSItem3,
                         &worked.NDfUItem1, &worked.NDfUItem2, &worked.NDfUItem3};
    // items and kExtraItemColumns are paired by position. The assertion catches a differing count
    // but not a differing order, so a new extra item has to go to the same place in both.
    static_assert(std::size(items) == std::size(kExtraItemColumns));
    for (size_t i = 0; i < std::size(items); ++i)
      *items[i] = answer->GetValue(kExtraItemColumns[i]).ToCy();
    line = worked;
    return true;
  } catch (const com::ComError& error) {
    ReportComError(error);
    return false;
  }
}

}  // namespace j6360
