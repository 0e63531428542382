/*
 * Keeps the order slip being edited and carries it between the server, the view and a background
 * registration queue. A fetched slip is read into a block of its own and replaces the working slip
 * only once the reading has succeeded. For registration the slip is checked and completed, then
 * copied into a queue item together with its record lock, so the clerk can go on while the worker
 * stores it. At most one lock number is held by the document itself; zero means none. Code that
 * may run on the worker reaches the view and the clerk through posted messages and tasks.
 */
#include "client/order/J5240Doc.h"

#include "client/common/MessageBoxes.h"
#include "client/order/J5240Classes.h"
#include "client/order/RegistrationQueue.h"

#include <algorithm>
#include <array>
#include <span>

#include "client/common/NUVOMaster2.h"
#include "client/common/Utility.h"
#include "client/order/OrderFailureLog.h"
#include "client/order/OrderRegistration.h"
#include "client/order/OrderServer.h"
#include "client/order/OrderSlipText.h"
#include "client/order/RegistrationJournal.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/SlipReader.h"
#include "client/order/TaxTables.h"
#include "client/slipkit/CompanyLookups.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/FetchedSlip.h"
#include "client/slipkit/ForgetFields.h"
#include "client/slipkit/ProgramClass.h"
#include "client/slipkit/RecordLocks.h"
#include "client/slipkit/ScreenBoxes.h"
#include "client/slipkit/SlipTextFields.h"
#include "client/slipkit/ToolsText.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/EstimateInterfaces.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TaxCodes.h"
#include "platform/tools/TextNormalizer.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/View.h"
#include "schemagen/columns/layouts.h"

namespace j5240 {
namespace {

// The screens whose slips count as entered on this side of the system, per mode.
constexpr std::array<std::u16string_view, 8> kOrderReceivedOrigins = {
    u"J5240", u"J6360", u"J9460", u"J9461", u"J5241", u"J94W0", u"J63Q0", u"JX500"};
constexpr std::array<std::u16string_view, 9> kPurchaseOrderOrigins = {
    u"P5240", u"PX500", u"P6360", u"P6370", u"P5250", u"P5241", u"P5260", u"P63Q0", u"P5270"};

constexpr int32_t kLockReleaseFailed = 353;

}  // namespace

ui::DocumentClass J5240DocumentClass() {
  return ui::RuntimeClassOf<CJ5240Doc, ui::CDocument>("CJ5240Doc");
}

// The helpers get references to slip_, party_ and *tax_ and callbacks on this. The callbacks read
// the company dates and tax codes when they are called, so what LoadCompanyData fills in later is
// seen without building the helpers again. The members referred to must be constructed before the
// helpers use them.
CJ5240Doc::CJ5240Doc()
    : DocumentBoxes({}, [this] { return OwnerWindow(); }),
      mode_(ScreenMode::Of(CurrentProgramId())),
      tax_(std::make_unique<TaxTables>()),
      arithmetic_(std::make_unique<SlipArithmetic>(SlipArithmetic::Context{
          slip_, *tax_, party_,
          [this] { return std::span<const nuvtools::TaxCodeRecord>(taxRateCodes_); },
          [this] { return mode_.orderReceived(); },
          [this](int32_t n) { ShowMessage(n, ui::MB_OK | ui::MB_ICONEXCLAMATION); }})),
      lookups_({mode_, slip_, *tax_, *arithmetic_, [this] { return companyDates_; },
                [this](const com::ComError& e) { ShowComError(e); }}),
      masters_({mode_.programIdUtf8(), mode_.orderReceived(),
                [this] { return companyDates_.startDate; },
                [this](const com::ComError& e) { ShowComError(e); }}),
      lineInput_(
          {mode_, slip_, party_, masters_, [this](const com::ComError& e) { ShowComError(e); }}),
      computerName_(slipkit::RecordLocks::ScreenComputerName()),
      queue_(std::make_unique<RegistrationQueue>()) {
  SetCaption(mode_.caption);
}

// The worker is waited for before any member goes, because its callbacks capture this. Only a lock
// the document still holds is released here; the lock of a queued slip left with its item.
CJ5240Doc::~CJ5240Doc() {
  running_ = false;
  queue_->WaitRegistThread();
  if (heldRecordLock_ != 0 && !ReleaseHeldRecordLock())
    ShowMessage(kLockReleaseFailed, ui::MB_OK);
}

void CJ5240Doc::CopyTaxCodesToSummary() {
  tax_->CopyTaxCodesToSummary(slip_.working());
}

// The order counts: the identity is set before the slip block is reset, and the company data is
// read before the masters and tax rates, whose helpers ask for the dates through callbacks. The
// worker starts last, so a document that answers false leaves no thread behind.
bool CJ5240Doc::OnNewDocument() {
  if (!ui::CDocument::OnNewDocument())
    return false;
  slip_.SetIdentity(
      {mode_.slipKind, mode_.programId, com::text::ToUtf16(ui::UserProfile::LoginUserId())});
  SetTitle(mode_.caption);
  LoadCompanyData();
  // An answer of 0 means failure. A message number of 0 beside it shows no box here, but the
  // document is refused all the same.
  if (int32_t message = 0; masters_.CreateMasterAccess(message) == 0) {
    // The document is not made: the box has no owner yet.
    if (message != 0) {
      nuvclient::ShowTextBox({}, mode_.caption, GetMessageText(message),
                             ui::MB_OK | ui::MB_ICONEXCLAMATION);
    }
    return false;
  }
  slip_.ResetSlipBlock(nullptr);
  // A screen whose tax rates cannot be read or held cannot work out a slip's tax: it does not
  // start (the failure was shown).
  if (!lookups_.LoadTaxRates())
    return false;
  slip_.SaveSlip();
  slip_.SetEditState(0);
  StartRegistrationWorker();
  return true;
}

void CJ5240Doc::OnCloseDocument() {
  running_ = false;
  queue_->WaitRegistThread();
  ui::CDocument::OnCloseDocument();
}

void CJ5240Doc::LoadCompanyData() {
  companyDates_ = {};
  taxRateCodes_.clear();
  // Either may be missing: the document is made with what was read.
  try {
    // A null row leaves the dates at zero and the tax codes are still read. An exception here
    // skips to the handler with the code list empty.
    if (const ado::RecordsetPtr row = slipkit::ReadCompanySettings()) {
      companyDates_.startDate = nuvtools::LongValue(*row, "CompLastStartDate");
      companyDates_.projectStart = {nuvtools::LongValue(*row, "CompLastIntroduceDatePj1"),
                                    nuvtools::LongValue(*row, "CompLastIntroduceDatePj2"),
                                    nuvtools::LongValue(*row, "CompLastIntroduceDatePj3")};
    }
    taxRateCodes_ = slipkit::ReadTaxCodeList();
  } catch (const com::ComError&) {
  }
}

// Answers 1 when the program class stored in the header belongs to one of the mode's origins.
// ComputeEditState turns 0 into kEditFromOutside, so a further screen whose slips are to be
// changeable here has to be added to that mode's list.
int CJ5240Doc::IsOwnScreenSlip() const {
  const std::u16string_view programClass = slip_.working().header.NJuchProgramClass.view();
  const auto belongs = [&](std::u16string_view id) {
    return slipkit::IsProgramClassOf(programClass, id);
  };
  if (mode_.orderReceived())
    return std::ranges::any_of(kOrderReceivedOrigins, belongs) ? 1 : 0;
  return std::ranges::any_of(kPurchaseOrderOrigins, belongs) ? 1 : 0;
}

// view_ is looked up in the document's current view list before it is dereferenced, so a pointer
// to a view already removed gives a box without an owner.
ui::HWND CJ5240Doc::OwnerWindow() const {
  // Once the screen began to close its boxes have no owner: the view may be gone.
  if (view_ == nullptr || !running_ || std::ranges::find(GetViews(), view_) == GetViews().end())
    return {};
  return view_->GetSafeHwnd();
}

// Posted and not called directly, because RegistQueuedSlip also runs on the worker: the view takes
// the number on the thread that owns its window.
void CJ5240Doc::PostSlipNumber(int32_t number) const {
  if (view_ != nullptr)
    ui::PostMessage(view_->GetSafeHwnd(), kMsgSlipNumber, static_cast<ui::WPARAM>(number), 0);
}

void CJ5240Doc::PostRegistrationDone(int32_t slipId) const {
  if (view_ != nullptr)
    ui::PostMessage(view_->GetSafeHwnd(), kMsgRegistrationDone, static_cast<ui::WPARAM>(slipId), 0);
}

bool CJ5240Doc::InsertLine(OrderSlipBlock* block, int n) {
  if (slip_.InsertLine(block, n))
    return true;
  ShowMessageText(OrderSlip::kSlipFullText, ui::MB_OK | ui::MB_ICONINFORMATION);
  return false;
}

int CJ5240Doc::OpenInputConfig() {
  // One bit for each project class, bit k for class k: classes 0 and 2 in use give 1 | 4 = 5. Only
  // an inUse of exactly 1 sets the bit.
  int inUse = 0;
  const auto& classes = lookups_.projectClasses();
  for (size_t k = 0; k < classes.size(); ++k)
    if (classes[k].inUse == 1)
      inUse |= 1 << k;
  return lineInput_.OpenInputConfig(inUse);
}

bool CJ5240Doc::LoadTaxRates() {
  const bool loaded = lookups_.LoadTaxRates();
  tax_->CopyTaxCodesToSummary(slip_.saved());
  return loaded;
}

void CJ5240Doc::ClearSlip() {
  // A lock left held would keep other clerks out of the slip until the screen closes.
  if (heldRecordLock_ != 0 && !ReleaseHeldRecordLock())
    ShowMessage(kLockReleaseFailed, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  rightsWord_ = statusWord_ = 0;
  slip_.SetEditState(0);
  tax_->ClearEntryTaxes();
  slip_.ClearUsedFlags();
  // Null stands for the working block. The reset also clears the tax summary lines, which is why
  // the tax codes are copied into them again afterwards.
  slip_.ResetSlipBlock(nullptr);
  CopyTaxCodesToSummary();
  party_ = {};
  lineInput_.ClearSnapshots();
  slip_.ForgetTaxInclusions();
}

int CJ5240Doc::CheckBulkOrderQuantity(com::Currency newQuantity, com::Currency required) const {
  const char* refusal = slip_.BulkOrderRefusal(newQuantity, required);
  if (refusal == nullptr)
    return 1;
  ShowMessageText(refusal, ui::MB_OK | ui::MB_ICONINFORMATION);
  return 0;
}

std::string CJ5240Doc::GetChecklistTitle(bool captionOnly) const {
  return mode_.ChecklistTitle(captionOnly);
}

// An empty text gives 1 as well, since all_of holds for an empty range. "000" gives 1 and "010"
// gives 0.
int CJ5240Doc::IsAllZeroText(std::u16string_view text) {
  return std::ranges::all_of(text, [](char16_t c) { return c == u'0'; }) ? 1 : 0;
}

// A negative digit count is raised to 0 before the cast; -1 would otherwise become the largest
// size_t.
std::string CJ5240Doc::FormatNumberText(std::string_view text, int digits) {
  return slipkit::ToolsText::FormatNumberText(text, static_cast<size_t>(std::max(digits, 0)));
}

std::string CJ5240Doc::NormalizeFieldText(std::string_view text) {
  std::string normalized(text);
  nuvtools::NormalizeInPlace(normalized, nuvtools::kNormalizeTrim);
  return normalized;
}

void CJ5240Doc::ClearAllLines() {
  // The order-received screen's lines, whichever screen asks.
  const OrderSlip::Identity kept = slip_.identity();
  slip_.SetIdentity({80, kOrderReceivedId, kept.loginUser});
  OrderSlipBlock& block = slip_.working();
  // The reset overwrites the whole block, so the header and the update flag are kept as copies and
  // put back. A reference would only see the values after the reset. The identity set above
  // applies to this reset alone and is restored once it is done.
  const OrderSlipHeader header = block.header;
  const int32_t updateFlag = block.updateFlag;
  slip_.ResetSlipBlock(nullptr);
  block.header = header;
  block.updateFlag = updateFlag;
  slip_.SetIdentity(kept);
  slip_.ClearUsedFlags();
  tax_->ClearEntryTaxes();
  CopyTaxCodesToSummary();
}

// Callers test heldRecordLock_ for nonzero first. The number is forgotten before the server is
// asked, so a failed release is reported once and not tried again, and the member is free for the
// next slip's lock.
bool CJ5240Doc::ReleaseHeldRecordLock() {
  const int32_t lock = heldRecordLock_;
  heldRecordLock_ = 0;
  try {
    slipkit::RecordLocks(mode_.programIdUtf8(), computerName_).Unlock(lock);
    return true;
  } catch (const com::ComError&) {
    return false;
  }
}

}  // namespace j5240

// ---- registration ----------------------------------------------------------------------------

namespace j5240 {
namespace {

constexpr char kWorkerNotStartedText[] =
    "登録処理を開始できませんでした。以後の伝票はその場で登録します。";

}  // namespace

RowWriting CJ5240Doc::rowWriting() const {
  return RowWriting{mode_.orderReceived(), mode_.programId, headerMark_};
}

OrderCaller CJ5240Doc::caller() const {
  return CallerOf(mode_);
}

// Built anew for each slip that is stored, so the header mark and the order-form choice are those
// of that moment. What has to stay with one slip, such as its approval and its print answer,
// travels in the queue item instead.
RegistrationSetting CJ5240Doc::registrationSetting() const {
  return RegistrationSetting{rowWriting(), caller(), ui::UserProfile::LoginUserId(), computerName_,
                             !mode_.orderReceived() && issueOrderForm_};
}

TextMode CJ5240Doc::textMode() const {
  return TextMode{mode_.orderReceived(), lookups_.grossProfitRight() == 1};
}

// These tax values are kept by slip_ outside the block, so a copy of the block alone is
// incomplete: MakeQueueItem takes the memos of all lines with it.
LineMemo CJ5240Doc::lineMemo(int n) const {
  return LineMemo{slip_.GetLineTaxClass(n), slip_.GetLineTaxInclusion(n),
                  slip_.GetLineSalesReducedFlag(n), slip_.GetLinePurchaseReducedFlag(n)};
}

// slip_ stores a line's values from its current ones, so each Set must come before its Store.
// Afterwards the current values are those of the memo, whichever line was current before.
void CJ5240Doc::SetLineMemo(int n, const LineMemo& memo) {
  slip_.SetCurrentTaxInclusion(memo.komi2);
  slip_.StoreLineTaxInclusion(n);
  slip_.SetCurrentReducedTaxFlags(memo.reducedTaxHan, memo.reducedTaxShi);
  slip_.StoreLineReducedTaxFlags(n);
  slip_.SetCurrentTaxClass(memo.taxKind);
  slip_.StoreLineTaxClass(n);
}

// The checks run from the cheapest refusal on, and messageText is filled only when the answer is
// false. The summary products are filled in last, for a slip that passed, and this has to happen
// before MakeQueueItem copies the block.
bool CJ5240Doc::PrepareRegistration(bool checkChanges, std::string& messageText) {
  if (slip_.CountUsedLines() == 0) {
    messageText = GetMessageText(kMsgNothingToRegister);
    return false;
  }
  if (checkChanges && slip_.IsModified() == 0) {
    messageText = GetMessageText(kMsgNothingChanged);
    return false;
  }
  if (int32_t refusal = 0; arithmetic_->CheckTotalsRange(refusal) == 0) {
    messageText = GetMessageText(refusal);
    return false;
  }
  FillTaxSummaryProducts();
  return true;
}

// Takes a snapshot that no longer depends on the working slip. It also moves the record lock and
// the print answer out of the document, so it may be called only once for a registration.
RegistrationQueueItem CJ5240Doc::MakeQueueItem() {
  RegistrationQueueItem item;
  *item.block = slip_.working();
  // Only the item's copy loses its tax summary lines; the working slip keeps its own.
  if (!mode_.orderReceived())
    std::ranges::fill(item.block->taxLines, OrderSlipLine{});
  // Only a slip in the state kEditStored is sent as an update; one in any other state goes as a
  // new slip.
  item.update = slip_.editState() == kEditStored;
  item.block->updateFlag = item.update ? 1 : 0;
  // The lock moves into the item: exactly one owner releases it.
  item.recordLock = std::exchange(heldRecordLock_, 0);
  item.approve = approveOnRegistration_;
  // True only when a number was drawn and the header still carries it: drawn 120 with 120 in the
  // header is true, with 121 it is false. A drawn number of 0 means that none was drawn.
  item.keepsDrawnNumber =
      drawnSlipNumber_ != 0 && item.block->header.NJuchDenno == drawnSlipNumber_;
  // The answer goes with this slip alone: a later slip's answer must not change it.
  item.printAfterUpdate = std::exchange(printAfterUpdateAnswer_, false);
  for (int n = 0; n < OrderSlipBlock::kLines; ++n)
    item.memos[static_cast<size_t>(n)] = lineMemo(n);
  return item;
}

// For a queued slip 1 means accepted, not stored: a later failure reaches the clerk through Report
// and the failure log. A slip stored at once answers with the real result. Append is not even
// tried when immediate or registerAtOnce_ is set.
int CJ5240Doc::QueueRegistration(bool immediate) {
  RegistrationQueueItem item = MakeQueueItem();
  // A slip the journal cannot keep is stored now, the clerk told why (the queue's Tell).
  if (immediate || registerAtOnce_ || !queue_->Append(item)) {
    // The slips queued before it are stored first, in the order they were registered.
    queue_->WaitUntilEmpty();
    return RegistQueuedSlip(item) ? 1 : 0;
  }
  return 1;
}

void CJ5240Doc::StartRegistrationWorker() {
  // What the clerk was told is registered survives a crash; what an earlier run left goes first.
  queue_->KeepJournal(
      RegistrationJournal(mode_.programIdUtf8(), FailureLogName(mode_.orderReceived())),
      [this](const std::string& text) { Report(text, ui::MB_OK | ui::MB_ICONEXCLAMATION); });
  try {
    // A slip the crash left stored but not approved is approved now, as the clerk asked.
    queue_->Start(
        [this](const RegistrationQueueItem& item) { RegistQueuedSlip(item); },
        slipkit::OwedApproval<RegistrationQueueItem>(
            OrderRegistration::StoredSlipApproval([this] { return registrationSetting(); }),
            [this](const RegistrationQueueItem& item, const com::ComError& error) {
              Report(error.what(), ui::MB_OK | ui::MB_ICONEXCLAMATION);
              WriteFailureLog(item, error);
            }));
  } catch (const std::system_error&) {
    // The standard library throws std::system_error when a thread cannot be started. From here on
    // QueueRegistration stores each slip on the calling thread, so the screen stays usable without
    // the worker.
    registerAtOnce_ = true;
    ShowMessageText(kWorkerNotStartedText, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  }
}

void CJ5240Doc::StopRegistrationWorker() {
  ui::CurrentInteraction().BeginWaitCursor();
  queue_->WaitRegistThread();
  ui::CurrentInteraction().EndWaitCursor();
}

// Runs on the worker for queued slips and on the caller's thread for those stored at once, which
// is why everything shown goes through Report, a posted task or a posted message. False means the
// registration itself failed. A lock that was not released or an approval that failed is reported,
// but the slip still counts as stored.
bool CJ5240Doc::RegistQueuedSlip(const RegistrationQueueItem& item) {
  RegistrationOutcome outcome;
  try {
    outcome = OrderRegistration::Register(item, registrationSetting());
  } catch (const com::ComError& error) {
    RegistrationFailed(item, error);
    return false;
  } catch (const std::exception& error) {
    // A slip text that cannot be sent, a component that throws: a failed registration all the
    // same, and the worker goes on with the next slip.
    RegistrationFailed(item, com::ComError(com::E_FAIL, error.what()));
    return false;
  }
  if (outcome.lockReleaseFailed)
    Report(outcome.lockReleaseError + "\r\n" + GetMessageText(kMsgLockNotReleased),
           ui::MB_OK | ui::MB_ICONEXCLAMATION);
  if (!outcome.approvalError.empty())
    Report(outcome.approvalError, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  lastRegisteredSlipId_ = outcome.id;
  if (outcome.print && printAfterRegistration_) {
    const int32_t id = outcome.id;
    // The task gets its own copies of the callback and the id, so running it later does not read
    // the document's members.
    if (ui::IsUiThread())
      printAfterRegistration_(id);
    else
      ui::PostTask([print = printAfterRegistration_, id] { print(id); });
  }
  if (!item.update)
    PostSlipNumber(outcome.number);
  PostRegistrationDone(item.block->header.NJuchID);
  return true;
}

void CJ5240Doc::RegistrationFailed(const RegistrationQueueItem& item, const com::ComError& error) {
  // The log below keeps the whole text, a refused statement with it.
  Report(slipkit::ClerkFailureText(error), ui::MB_OK | ui::MB_ICONEXCLAMATION);
  WriteFailureLog(item, error);
  // MakeQueueItem took the lock number out of the document, so ReleaseHeldRecordLock cannot let it
  // go any more. Without this release the slip would stay locked after the failure.
  if (item.update && item.recordLock != 0) {
    try {
      OrderRegistration::ReleaseLock(registrationSetting(), item.recordLock);
    } catch (const com::ComError& release) {
      Report(std::string(release.what()) + "\r\n" + GetMessageText(kMsgLockNotReleased),
             ui::MB_OK | ui::MB_ICONEXCLAMATION);
    }
  }
}

// The entry is made from the item, because the working slip may already be another one when the
// worker fails. If the log cannot be written, the clerk is at least told the slip number and the
// path.
bool CJ5240Doc::WriteFailureLog(const RegistrationQueueItem& item, const com::ComError& error) {
  const std::string path = FailureLogPath(mode_.orderReceived());
  const std::u16string entry =
      FailureLogEntry(win::Now(), error.what(), item, mode_.programId, textMode());
  if (AppendFailureLog(path, entry))
    return true;
  Report("登録できなかった伝票（伝票番号[" + std::to_string(item.block->header.NJuchDenno) +
             "]）をログに書き込めませんでした。\r\n" + path,
         ui::MB_OK | ui::MB_ICONEXCLAMATION);
  return false;
}

void CJ5240Doc::Report(std::string text, uint32_t type) const {
  if (ui::IsUiThread()) {
    ShowMessageText(text, type);
    return;
  }
  // The worker never waits for the clerk: the box is shown on the user-interface thread, also
  // after the screen closed (the clerk must learn that the slip was not stored).
  ui::PostTask([caption = mode_.caption, text = std::move(text), type] {
    // The task carries its own caption and text and no pointer to the document, which may be gone
    // by the time it runs. For the same reason the box has no owner.
    nuvclient::ShowTextBox({}, caption, text, type);
  });
}

// ---- loading ---------------------------------------------------------------------------------

struct CJ5240Doc::ReadSlip {
  std::unique_ptr<OrderSlipBlock> block = std::make_unique<OrderSlipBlock>();
  SlipReader::Lines lines;
};

// Fills a fresh block, so an exception halfway leaves the working slip as it was. A null header
// throws, while a null detail gives a slip without lines.
CJ5240Doc::ReadSlip CJ5240Doc::ReadFetched(ado::Recordset* header, ado::Recordset* detail) const {
  if (header == nullptr)
    throw com::ComError(com::E_POINTER);
  ReadSlip read;
  const_cast<OrderSlip&>(slip_).ResetSlipBlock(read.block.get());
  tax_->CopyTaxCodesToSummary(*read.block);
  SlipReader::ReadSlipHeader(*header, read.block->header, mode_.orderReceived());
  if (detail != nullptr) {
    // The header has to be read before this check, which is given its slip number. Refused rows
    // end the reading before any line is taken over.
    if (std::string refusal = SlipReader::CheckDetailRows(*detail, read.block->header.NJuchDenno);
        !refusal.empty())
      throw SlipRefused(refusal);
    read.lines = SlipReader::ReadSlipLines(*detail, *read.block, *tax_, mode_.orderReceived());
  }
  return read;
}

// Replaces the block together with what is kept beside it: the used flags, the entry taxes and the
// remembered tax inclusions. They belong to one slip, so changing the block alone would leave
// values of the slip before.
void CJ5240Doc::TakeRead(ReadSlip&& read) {
  slip_.working() = *read.block;
  slip_.ClearUsedFlags();
  for (int n = 0; n < OrderSlipBlock::kLines; ++n)
    if (read.lines.used[static_cast<size_t>(n)])
      slip_.SetLineUsed(n);
  // Entry taxes count from 1 and the array read counts from 0: entry 1 comes from index 0.
  for (int e = 1; e <= TaxTables::kEntries; ++e)
    tax_->entryTax(e) = read.lines.entryTaxes[static_cast<size_t>(e - 1)];
  slip_.ForgetTaxInclusions();
}

// The rights and status words change only after the reading succeeded, so on failure they still
// belong to the slip on screen. loadRefused_ tells the caller that the reason was already shown; a
// ComError gives 0 without a box and leaves the message to the caller.
int CJ5240Doc::LoadSlipRecordsets(int32_t id) {
  loadRefused_ = false;
  try {
    const FetchedSlip fetched = OrderServer::Fetch(caller(), id);
    ReadSlip read = ReadFetched(fetched.header.get(), fetched.detail.get());
    rightsWord_ = fetched.rights;
    statusWord_ = fetched.status;
    TakeRead(std::move(read));
    slip_.SaveSlip();
    return 1;
  } catch (const SlipRefused& refusal) {
    loadRefused_ = true;
    ShowMessageText(refusal.what(), ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return 0;
  } catch (const com::ComError&) {
    return 0;
  }
}

// Later tests overwrite earlier ones, so their order is a ranking with cancelled at the top.
// Rights 1 and status 0 on an own slip give kEditNoChangeRight, because bit 2 is missing; if that
// slip is also cancelled, the result is kEditCancelled. Moving a test changes which reason wins.
int16_t CJ5240Doc::DecideEditState(int32_t rights, int32_t status, bool ownScreen, bool approved,
                                   bool cancelled, const std::function<bool()>& lock) {
  int16_t code = kEditStored;
  if ((rights & 2) == 0)
    code = kEditNoChangeRight;
  if ((status & 1) != 0)
    code = kEditNotFound;
  if ((rights & 1) == 0)
    code = kEditNoUseRight;
  if (!ownScreen)
    code = kEditFromOutside;
  // The lock is asked for only while nothing above has refused the change, so a slip that can only
  // be looked at for one of those reasons is not locked against others.
  if (code == kEditStored && !lock())
    code = kEditHeldElsewhere;
  // An approved or cancelled slip keeps the lock taken above: its sticky notes are still
  // written, and no other clerk changes it meanwhile.
  if (approved)
    code = kEditApproved;
  if (cancelled)
    code = kEditCancelled;
  return code;
}

// Works on the rights, the status and the header of the slip in place, so it has to run after
// LoadSlipRecordsets. The lambda keeps the lock number only when the lock was granted; an error is
// shown and then counts as not granted, which leads to kEditHeldElsewhere.
void CJ5240Doc::ComputeEditState() {
  // A lock still held from a slip before would never be let go.
  if (heldRecordLock_ != 0 && !ReleaseHeldRecordLock())
    ShowMessage(kLockReleaseFailed, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  const auto lock = [this] {
    try {
      const slipkit::LockAnswer answer = slipkit::RecordLocks(mode_.programIdUtf8(), computerName_)
                                             .Lock("NJuch", slip_.working().header.NJuchID);
      if (answer.locked)
        heldRecordLock_ = answer.number;
      return answer.locked;
    } catch (const com::ComError& error) {
      ShowComError(error);
      return false;
    }
  };
  slip_.SetEditState(DecideEditState(rightsWord_, statusWord_, IsOwnScreenSlip() == 1,
                                     slip_.IsApprovedSlip() == 1,
                                     slip_.working().header.NJuchCloseDate != 0, lock));
}

// Browsing goes on from the slip on screen with the last search's condition; otherwise a new
// condition starts at the end. A slip is replaced only after the next one was found and read, so
// an answer of 0 leaves the old one in place.
int CJ5240Doc::LoadNeighbourSlip(bool previous, int browsing, int32_t& message) {
  try {
    const std::u16string login = com::text::ToUtf16(ui::UserProfile::LoginUserId());
    if (browsing != 0) {
      lastSearch_.slipId = slip_.working().header.NJuchID;
      // While the condition is the one made below, the user is set again on each step, so a
      // changed ownSlipsOnly_ takes effect at once. Otherwise the user of the last search stays.
      if (conditionSet_)
        lastSearch_.inputUser.Assign(ownSlipsOnly_ ? std::u16string_view(login) : u"");
    } else {
      lastSearch_ = {};
      // Starts one past the last id, so that a step back can reach the last slip itself: with a
      // last id of 500 the search starts at 501.
      lastSearch_.slipId = OrderServer::LastId(caller()) + 1;
      if (ownSlipsOnly_)
        lastSearch_.inputUser.Assign(login);
      conditionSet_ = true;
    }
    const int32_t id = FindNeighbourSlip(lastSearch_, previous);
    if (id == 0) {
      message = kMsgNoNeighbour;
      return 0;
    }
    // The slip on screen, its lock and its edit state stay together until the next one is read.
    if (LoadSlipRecordsets(id) == 0) {
      // 0 means that there is nothing more to show, since LoadSlipRecordsets has already shown the
      // refusal.
      message = loadRefused_ ? 0 : kMsgSlipNotLoaded;
      return 0;
    }
    // Released here, before ComputeEditState would do it, so that a failure comes back in message.
    // The answer is still 1, so message can be set on success too.
    if (heldRecordLock_ != 0 && !ReleaseHeldRecordLock())
      message = kMsgLockNotReleased;
    ComputeEditState();
    return 1;
  } catch (const com::ComError& error) {
    ShowComError(error);
    return 0;
  }
}

// Sends the working slip and takes back what the server made of it with the latest masters. Unlike
// LoadSlipRecordsets it does not call SaveSlip and leaves the rights, the status and the lock
// alone, because it is still the same slip.
int CJ5240Doc::RefreshFromMasters() {
  try {
    const SlipRecordsets sent =
        OrderRecordsets::BuildRefreshRecordsets(slip_.working(), rowWriting());
    const FetchedSlip fetched = OrderServer::LatestMasters(sent);
    TakeRead(ReadFetched(fetched.header.get(), fetched.detail.get()));
    return 1;
  } catch (const com::ComError& error) {
    ShowComError(error);
    return 0;
  }
}

// Needs the estimate's id in the working header beforehand. 0 means taken over, 1 refused by the
// server, 3 a result of 1 in the built header, 6 an estimate with condition class 0, 7 one whose
// NMithKamoku is not 0, and 5 any ComError, an empty estimate included. The checks come before
// TakeRead, so the working slip is replaced only after they have passed.
int CJ5240Doc::TakeOverEstimate(int16_t estimateKind, int32_t number) {
  try {
    auto estimates =
        slipkit::CreateComponent<components::IEstimateReader>(components::kClsidEstimateReader);
    com::Variant rights, status, header, lines;
    com::ThrowIfFailedWithInfo(estimates->GetEstimate(slip_.working().header.NJuchNMithID,
                                                      components::IEstimateReader::kEstimateKind,
                                                      &rights, &status, &header, &lines));
    ado::RecordsetPtr estimate = ado::Recordset::FromVariant(header);
    if (!estimate || estimate->RecordCount() == 0)
      throw com::ComError(com::E_FAIL, GetMessageText(4042));
    estimate->MoveFirst();
    if (estimate->GetValue("NMithConditionClass").ToI2() == 0)
      return 6;
    if (estimate->GetValue("NMithKamoku").ToI2() != 0)
      return 7;
    ado::RecordsetPtr sent = OrderRecordsets::EmptyHeader();
    OrderRecordsets::WriteHeaderRow(*sent, slip_.working().header, rowWriting());
    bool refused = false;
    const FetchedSlip built =
        OrderServer::FromEstimate(caller(), estimateKind, number, *sent, refused);
    if (refused)
      return 1;
    if (!built.header || built.header->RecordCount() == 0)
      throw com::ComError(com::E_POINTER);
    built.header->MoveFirst();
    if (built.header->GetValue("NJuchResult").ToI4() == 1)
      return 3;
    TakeRead(ReadFetched(built.header.get(), built.detail.get()));
    return 0;
  } catch (const com::ComError&) {
    return 5;
  }
}

// ---- slip operations -------------------------------------------------------------------------

void CJ5240Doc::BuildSearchCondition(const SlipSearchCondition& c, ado::Recordset& rows) {
  WriteConditionRow(c, rows);
  // Remembered only after the row was written, so an exception keeps the former condition.
  // LoadNeighbourSlip goes on browsing with it.
  lastSearch_ = c;
}

void CJ5240Doc::WriteConditionRow(const SlipSearchCondition& c, ado::Recordset& rows) {
  rows.AddNew();
  // The column names are matched by position, so their order has to stay as it is.
  slipkit::PutSearchCondition(
      rows, c,
      {"NJuchID", "NJuchYmd1F", "NJuchYmd1T", "NJuchDennoF", "NJuchDennoT", "NTmsmTcd", "NJuchTmei",
       "NSmsmScd", "NJucdMei", "NJuchInputDateF", "NJuchInputDateT", "NJuchInputUserID",
       "NJuchConditionClass", "NJuchApprovalType"});
  rows.Update();
}

namespace {

// A null or empty value matches nothing, not even an empty part; callers leave out a condition
// that is empty. The comparison is exact, with no folding of case or width.
bool Contains(const com::Variant& value, const std::string& part) {
  return !value.IsNull() && !value.IsEmpty() && value.ToText().find(part) != std::string::npos;
}

// Only trailing blanks go, so a padded "A10  " equals the condition "A10" while leading blanks
// still count. Null and empty values become an empty text.
std::string Trimmed(const com::Variant& value) {
  std::string text = value.IsNull() || value.IsEmpty() ? std::string() : value.ToText();
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

// Whether a fetched slip meets the conditions the server's search does not take.
bool MeetsTextConditions(const FetchedSlip& slip, const SlipSearchCondition& c) {
  if (!slip.header || slip.header->RecordCount() == 0)
    return false;
  ado::Recordset& h = *slip.header;
  h.MoveFirst();
  if (!c.partnerCode.view().empty() && Trimmed(h.GetValue("NJuchNTmsmTcd")) != c.partnerCode.Utf8())
    return false;
  if (!c.partnerName.view().empty() &&
      !Contains(h.GetValue("NJuchMatchPersonLastName"), c.partnerName.Utf8()))
    return false;
  // Type 1 asks for approved slips and type 2 for those not approved; any other value does not
  // test the approval.
  const bool approved = h.GetValue("NJuchCheckDate").ToI4() > 0;
  if ((c.approvalType == 1 && !approved) || (c.approvalType == 2 && approved))
    return false;
  const std::string code = c.productCode.Utf8(), name = c.productName.Utf8();
  if (code.empty() && name.empty())
    return true;
  if (!slip.detail || slip.detail->RecordCount() == 0)
    return false;
  // A condition left empty counts as found from the start. The two flags are kept across the
  // lines, so the code may be met by one line and the name by another.
  bool codeFound = code.empty(), nameFound = name.empty();
  for (slip.detail->MoveFirst(); !slip.detail->IsEOF(); slip.detail->MoveNext()) {
    codeFound = codeFound || Trimmed(slip.detail->GetValue("NJucdNSmsmScd")) == code;
    nameFound = nameFound || Contains(slip.detail->GetValue("NJucdMei"), name);
  }
  return codeFound && nameFound;
}

}  // namespace

// The server names the next candidate in the direction asked for. One that fails the text
// conditions becomes the new starting point, and the loop ends with a match or with 0 when no
// candidate is left. Each rejected slip costs a search and a fetch.
int32_t CJ5240Doc::FindNeighbourSlip(const SlipSearchCondition& condition, bool previous) {
  // The server's search takes the slip's own columns; the party's and the lines' texts and the
  // approval are compared here, with each candidate it answers.
  SlipSearchCondition served = condition;
  served.partnerCode = {};
  served.partnerName = {};
  served.productCode = {};
  served.productName = {};
  served.approvalType = 0;
  // Cleared because the column is set separately in the loop: class 1 is sent as 1 and class 2 as
  // 0, while any other class leaves the column as WriteConditionRow wrote it.
  served.conditionClass = 0;
  const bool checked = !condition.partnerCode.view().empty() ||
                       !condition.partnerName.view().empty() ||
                       !condition.productCode.view().empty() ||
                       !condition.productName.view().empty() || condition.approvalType != 0;
  for (;;) {
    ado::RecordsetPtr rows = OrderRecordsets::EmptyCondition();
    if (!rows)
      throw com::ComError(com::E_POINTER);
    WriteConditionRow(served, *rows);
    // Not reflected is the server's condition class 0.
    if (condition.conditionClass == 1 || condition.conditionClass == 2) {
      rows->SetValue("NJuchConditionClass",
                     com::Variant(condition.conditionClass == 1 ? int16_t{1} : int16_t{0}));
      rows->Update();
    }
    const int32_t id = OrderServer::NeighbourId(caller(), previous, *rows);
    if (id == 0 || !checked)
      return id;
    if (MeetsTextConditions(OrderServer::Fetch(caller(), id), condition))
      return id;
    served.slipId = id;
  }
}

// Leaves the working slip and heldRecordLock_ as they are; ClearSlip is what empties the one and
// lets go of the other.
int CJ5240Doc::DeleteSlip() {
  try {
    OrderServer::Delete(caller(), slip_.working().header.NJuchID);
    return 1;
  } catch (const com::ComError& error) {
    ShowComError(error);
    return 0;
  }
}

// Turns the slip on screen into a new one in place. The lock belongs to the original and is given
// up first; kEditNew then makes MakeQueueItem send the copy as a new slip and not as an update of
// the original.
void CJ5240Doc::CopySlip() {
  if (heldRecordLock_ != 0 && !ReleaseHeldRecordLock())
    ShowMessage(kMsgLockNotReleased, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  slip_.SetEditState(kEditNew);
  OrderSlipBlock& block = slip_.working();
  block.updateFlag = 0;
  OrderSlipHeader& h = block.header;
  slipkit::ForgetFields(h, nuvschema::columns::kNJuchCopyForgets);
  if (!mode_.orderReceived())
    slipkit::ForgetFields(h, nuvschema::columns::kNJuchPurchaseCopyForgets);
  h.NJuchInputDate = nuvtools::Today();
  h.NJuchInputUserID.AssignUtf8(ui::UserProfile::LoginUserId());
  for (int n = 0; n < OrderSlipBlock::kLines; ++n) {
    if (slip_.usedFlag(n) != 1)
      continue;
    slipkit::ForgetFields(block.lines[n], nuvschema::columns::kNJucdCopyForgets);
    slipkit::ForgetFields(block.lines[n], nuvschema::columns::kNJucdLineCopyForgets);
  }
  for (OrderSlipLine& summary : block.taxLines) {
    slipkit::ForgetFields(summary, nuvschema::columns::kNJucdCopyForgets);
    summary.NJucdTaxRateShi = {};
  }
}

// Gives each tax summary line the product and tax code of a detail line with the same rate and
// code kind, preferring the one with the largest outside tax. Amounts are not changed. A summary
// for which no used line has a product id is left as it is.
void CJ5240Doc::FillTaxSummaryProducts() {
  OrderSlipBlock& block = slip_.working();
  // The tax table may hold more entries than the block has summary lines; the smaller count keeps
  // the index inside the block.
  const int count = std::min(tax_->count(), OrderSlipBlock::kTaxLines);
  for (int k = 0; k < count; ++k) {
    OrderSlipLine& summary = block.taxLines[k];
    const com::Currency rate = summary.NJucdTaxRate;
    const int16_t kind = summary.NJucdTaxCodeKbn;
    const bool negative = summary.NJucdSotozei < com::Currency();
    const OrderSlipLine* chosen = nullptr;
    com::Currency best;
    // Looks for the extreme value in the direction of the summary's sign. The comparison is
    // strict, so the first of equal lines wins and a zero is never chosen from the start: 100,
    // 300, 300 picks the second line, and for a negative summary -50, -200 picks the second as
    // well.
    const auto pass = [&](auto value) {
      for (int n = 0; n < OrderSlipBlock::kLines; ++n) {
        const OrderSlipLine& l = block.lines[n];
        if (slip_.usedFlag(n) != 1 || l.NJucdTaxRate != rate || l.NJucdTaxCodeKbn != kind)
          continue;
        const com::Currency v = value(l);
        if (negative ? v < best : best < v) {
          best = v;
          chosen = &l;
        }
      }
    };
    pass([](const OrderSlipLine& l) { return l.NJucdSotozei; });
    if (chosen == nullptr || chosen->NJucdNSmsmOldID == 0)
      pass([](const OrderSlipLine& l) { return l.NJucdKingaku; });
    std::u16string taxCode;
    if (chosen != nullptr && chosen->NJucdNSmsmOldID != 0) {
      taxCode = chosen->NJucdTaxCode.view();
    } else {
      // No matching line has a product, so the first used line with one lends its product whatever
      // its rate. Its own tax code could then be wrong for this summary, so the code is worked out
      // from the summary's rate and sign.
      chosen = nullptr;
      for (int n = 0; n < OrderSlipBlock::kLines && chosen == nullptr; ++n)
        if (slip_.usedFlag(n) == 1 && block.lines[n].NJucdNSmsmOldID != 0)
          chosen = &block.lines[n];
      if (chosen == nullptr)
        continue;
      // The screen's own kind: a purchase order's summary takes a purchase-side code.
      const int16_t reduced = rate == com::Currency::FromRaw(800) && kind == 2 ? 1 : 0;
      taxCode = com::text::ToUtf16(nuvtools::TaxLineTaxCode(mode_.slipKind, block.header.NJuchTax,
                                                            rate, reduced, 0, negative ? 1 : 0));
    }
    summary.NJucdNSmsmOldID = chosen->NJucdNSmsmOldID;
    summary.NJucdNSmsmScd = chosen->NJucdNSmsmScd;
    summary.NJucdTaxCode.Assign(taxCode);
    summary.NJucdTaxCodeKbn = nuvtools::TaxCodeKind(taxRateCodes_, com::text::FromUtf16(taxCode));
  }
}

// The ids keep the place of their line and the rest stay 0: first 2 and last 4 fill places 2 to 4.
// Both ends are cut to the block, so a wider range is harmless. A failed call counts as not
// deletable.
int CJ5240Doc::CheckLinesDeletable(int first, int last) {
  std::array<int32_t, OrderSlipBlock::kLines> ids{};
  for (int n = std::max(first, 0); n <= last && n < OrderSlipBlock::kLines; ++n)
    ids[static_cast<size_t>(n)] = slip_.working().lines[n].NJucdID;
  try {
    if (OrderServer::LinesDeletable(caller(), ids))
      return 1;
    ShowMessageText(mode_.orderReceived()
                        ? "未反映の売上伝票に使用されている明細は行削除できません。"
                        : "未反映の仕入伝票に使用されている明細は行削除できません。",
                    ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return 0;
  } catch (const com::ComError& error) {
    ShowComError(error);
    return 0;
  }
}

// For a queued item both the line and its memo come from the item, because slip_ may hold another
// slip by then. Without an item they come from the working slip.
void CJ5240Doc::BuildCopyText(std::u16string& out, int n, const RegistrationQueueItem* item) {
  const size_t i = OrderSlip::Index(n);
  if (item != nullptr) {
    OrderSlipText::AppendLineText(out, item->block->lines[i], item->memos[i], textMode());
    return;
  }
  OrderSlipText::AppendLineText(out, slip_.working().lines[i], lineMemo(n), textMode());
}

// Fills the target line from one record of the pasted text. The line's present memo is the
// starting value, and the cleared line is a blank one made by slip_ for PasteLine to use.
int CJ5240Doc::PasteLines(std::u16string_view text, int target, int record) {
  OrderSlipLine& line = *slip_.GetLineRecord(target);
  OrderSlipLine cleared;
  slip_.ClearLine(cleared);
  LineMemo memo = lineMemo(target);
  PasteTarget paste{
      mode_.slipKind, slip_.working().header.NJuchID, slip_.working().header.NJuchYmd1,
      [this](std::u16string_view code) {
        return nuvtools::TaxCodeKind(taxRateCodes_, com::text::FromUtf16(code));
      },
      [this](std::u16string_view code, int32_t date) {
        com::Variant row;
        nuvclient::CNUVOMaster2* products = masters_.master(3);
        try {
          // No product master, an unknown code and a failed read all give a price of zero, so a
          // missing price does not stop the paste.
          if (products == nullptr ||
              !products->GetMaster(2, com::Variant(com::text::FromUtf16(code)), date, &row))
            return com::Currency();
          ado::RecordsetPtr rows = ado::Recordset::FromVariant(row);
          return rows ? rows->GetValue("NSmsmGen").ToCy() : com::Currency();
        } catch (const com::ComError&) {
          return com::Currency();
        }
      }};
  const bool taken = OrderSlipText::PasteLine(slipkit::TextLine(text, record), line, memo, cleared,
                                              textMode(), paste);
  if (taken)
    SetLineMemo(target, memo);
  slip_.SetLineUsed(target);
  return taken ? 1 : 0;
}

}  // namespace j5240
