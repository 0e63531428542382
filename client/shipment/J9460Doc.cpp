/*
 * Keeps one shipment slip through its stay on the screen: start-up, loading, locking, refresh,
 * take-over and the hand-over to registration. Slips from the server are read into a separate
 * block and replace the working one only when complete; the saved copy beside it is what later
 * input is compared with. Loading fills the rights and state from which the edit mode is decided,
 * and that decision may take record locks. Registration moves those locks into the queued slip,
 * and its worker answers through posted messages or tasks run on the screen's thread.
 */
#include "client/shipment/J9460Doc.h"

#include "client/shipment/J9460Classes.h"
#include "client/shipment/SlipRegistration.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

#include "client/common/Utility.h"
#include "client/shipment/DeliveryNoteForm.h"
#include "client/shipment/LineText.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/SlipItems.h"
#include "client/shipment/TaxRates.h"
#include "client/shipment/TaxRowCodes.h"
#include "client/slipkit/CompanyLookups.h"
#include "client/slipkit/ProgramClass.h"
#include "client/slipkit/RecordLocks.h"
#include "client/slipkit/RecordValues.h"
#include "client/slipkit/ScreenBoxes.h"
#include "client/slipkit/SlipTextFields.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Messages.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/View.h"
#include "platform/win/Profile.h"
#include "server/framework/PartnerRoundingCoding.h"

namespace j9460 {
namespace {

// The screens whose slips this screen edits as its own.
constexpr std::array<std::u16string_view, 5> kOwnPrograms = {u"J9460", u"J9461", u"J6360", u"J63Q0",
                                                             u"JX500"};

constexpr int32_t kClosedPeriodQuestion = 1824;

}  // namespace

ui::DocumentClass J9460DocumentClass() {
  return ui::RuntimeClassOf<CJ9460Doc, ui::CDocument>("CJ9460Doc");
}

// The parts share slip_ and the tax rates by reference, so the members they use must be declared
// before them: taxRates_ is dereferenced while arithmetic_, loads_ and lookups_ are being built.
// The code list, the tax remainder and the company dates go in as functions because
// LoadCompanyInfo fills them only later.
CJ9460Doc::CJ9460Doc()
    : DocumentBoxes(kCaption, [this] { return OwnerWindow(); }),
      taxRates_(std::make_unique<TaxRates>()),
      arithmetic_(std::make_unique<SlipArithmetic>(SlipArithmetic::Context{
          slip_, *taxRates_, [this] { return std::span<const nuvtools::TaxCodeRecord>(codeList_); },
          [this] { return innerTaxRemainder_; },
          [this](int32_t n) { ShowMessage(n, ui::MB_OK | ui::MB_ICONEXCLAMATION); },
          [this](std::string_view text) {
            ShowMessageText(text, ui::MB_OK | ui::MB_ICONEXCLAMATION);
          }})),
      masters_([this](const com::ComError& e) { ShowComError(e); }),
      loads_({*taxRates_, [this] { return companyDates_; },
              [this](const com::ComError& e) { ShowComError(e); }}),
      lookups_({slip_, *arithmetic_, masters_, product_,
                [this] {
                  // One bit for each project class in use: classes 0 and 2 with CheckStart 1 give
                  // 1 | 4 = 5.
                  int inUse = 0;
                  const auto& classes = loads_.projectClasses();
                  for (size_t k = 0; k < classes.size(); ++k)
                    if (classes[k].CheckStart == 1)
                      inUse |= 1 << k;
                  return inUse;
                },
                [this](const com::ComError& e) { ShowComError(e); }}) {
  // These callbacks may run on the registration worker. The three notices only post a message to
  // the view, while boxes and printing go through OnScreenThread with their arguments copied,
  // since the caller's may be gone when the task runs. Unlocking touches no screen state and runs
  // where it is called.
  registration_ = std::make_unique<SlipRegistration>(SlipRegistration::Context{
      .postQueueNotice = [this](int32_t id) { PostQueueNotice(static_cast<ui::WPARAM>(id)); },
      .postNumberNotice =
          [this](int32_t number) { PostNumberNotice(static_cast<ui::WPARAM>(number)); },
      .postUpdateNotice =
          [this](int32_t number) { PostUpdateNotice(static_cast<ui::WPARAM>(number)); },
      .showError =
          [this](const com::ComError& e) { OnScreenThread([this, e] { ShowComError(e); }); },
      .showWarning =
          [this](int32_t n) {
            OnScreenThread([this, n] { ShowMessage(n, ui::MB_OK | ui::MB_ICONEXCLAMATION); });
          },
      .print =
          [this](int32_t id, int16_t noteStyle) {
            OnScreenThread([this, id, noteStyle] {
              // Set before the print starts, and also when no print handler is installed.
              lastRegisteredId = id;
              if (printRegistered)
                printRegistered(id, noteStyle);
            });
          },
      .unlock = [](int32_t slipLock,
                   int32_t orderLock) { fronts::UnlockSlipRecords(slipLock, orderLock); }});
}

void CJ9460Doc::StopRegistrationWorker() {
  registration_->StopRegistrationWorker();
}

CJ9460Doc::~CJ9460Doc() {
  // The worker ends first, so that it can post nothing more; clearing the flag then turns tasks
  // still waiting in the message queue into no-ops.
  registration_->StopRegistrationWorker();
  *alive_ = false;
}

void CJ9460Doc::OnScreenThread(std::function<void()> task) const {
  if (ui::IsUiThread()) {
    task();
    return;
  }
  // The task holds only a weak pointer, so a waiting task does not keep the flag alive after the
  // document. Both the lock and the flag are tested because the flag is cleared in the
  // destructor's body, before the pointer itself goes.
  ui::PostTask([alive = std::weak_ptr<bool>(alive_), task = std::move(task)] {
    if (const auto live = alive.lock(); live && *live)
      task();
  });
}

bool CJ9460Doc::OnNewDocument() {
  if (!ui::CDocument::OnNewDocument())
    return false;
  SetTitle(kCaption);
  slip_.SetLoginUser(com::text::ToUtf16(ui::UserProfile::LoginUserId()));
  ownSlipsOnly_ = win::GetPrivateProfileInt("NInpConfig", "NUser_inp", 0, "NUVO.CFG") != 0;
  // Read before the tax rates, because loads_ fetches the company dates through its callback.
  LoadCompanyInfo();
  if (int32_t message = 0; !masters_.CreateMasterAccess(message)) {
    // The document is not made: its box has no owner yet.
    ShowMessageText(LoadMessageText(message), ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return false;
  }
  slip_.InitSlip(nullptr);
  try {
    loads_.LoadTaxRates();
  } catch (const TooManyTaxRates& refusal) {
    ShowMessageText(refusal.what(), ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return false;
  }
  taxRates_->FillTaxLineRates(slip_.working());
  // Saved after the tax lines have their rates, so the rates filled in do not make the new slip
  // look modified.
  slip_.SaveSlip();
  // Without a worker every slip is registered at once.
  registration_->Start();
  return true;
}

void CJ9460Doc::OnCloseDocument() {
  // The worker is stopped while open_ is still true, so a box raised by the last registrations
  // still has the view as its owner.
  registration_->StopRegistrationWorker();
  open_ = false;
  ui::CDocument::OnCloseDocument();
}

void CJ9460Doc::LoadCompanyInfo() {
  // Everything is reset first and errors are swallowed, so a read that throws part way leaves the
  // values already taken and the defaults for the rest.
  companyDates_ = {};
  amountRounding_ = framework::PartnerRoundingCoding(0);
  innerTaxRemainder_ = 0;
  codeList_.clear();
  // Either may be missing: the document is made with what was read.
  try {
    if (const ado::RecordsetPtr row = slipkit::ReadCompanySettings()) {
      companyDates_.earliestSlipDate = nuvtools::LongValue(*row, "CompLastStartDate");
      companyDates_.closingDate = nuvtools::LongValue(*row, "CompLastDenCloseDateUri");
      for (size_t k = 0; k < companyDates_.projectStart.size(); ++k)
        companyDates_.projectStart[k] =
            nuvtools::LongValue(*row, "CompLastIntroduceDatePj" + std::to_string(k + 1));
      amountRounding_ =
          framework::PartnerRoundingCoding(nuvtools::ShortValue(*row, "CompLastHasuuWayHanbai"));
      innerTaxRemainder_ = nuvtools::ShortValue(*row, "CompLastUriageUchizeiTax");
    }
    codeList_ = slipkit::ReadTaxCodeList();
  } catch (const com::ComError&) {
  }
}

ui::HWND CJ9460Doc::OwnerWindow() const {
  // Once the screen began to close its boxes have no owner: the view may be gone.
  if (view_ == nullptr || !open_ || std::ranges::find(GetViews(), view_) == GetViews().end())
    return {};
  return view_->GetSafeHwnd();
}

// The lock ids and editMode are not touched here, so a caller that clears a slip held for editing
// has to release its locks separately.
void CJ9460Doc::ClearSlip() {
  editState_ = 0;
  arithmetic_->ClearRateTaxAmounts();
  slip_.InitSlip(nullptr);
  taxRates_->FillTaxLineRates(slip_.working());
  customer_ = {};
  product_ = {};
  slip_.ForgetLineKomi2();
  // The new slip is what the clerk starts from: nothing of it is typed input yet, whatever slip
  // was on screen before.
  slip_.SaveSlip();
}

void CJ9460Doc::ClearLines(ShipmentSlipBlock* block) {
  slip_.ClearLines(block);
  arithmetic_->ClearRateTaxAmounts();
  // The rates are filled again after the clearing, in the same block: null stands for the
  // document's own slip.
  taxRates_->FillTaxLineRates(block != nullptr ? *block : slip_.working());
}

bool CJ9460Doc::IsOwnProgramSlip() const {
  const std::u16string_view programClass = slip_.header().NSykhProgramClass.view();
  return std::ranges::any_of(kOwnPrograms, [&](std::u16string_view id) {
    return slipkit::IsProgramClassOf(programClass, id);
  });
}

void CJ9460Doc::SetSlipItem(int32_t item, int32_t line, const com::Variant& value) {
  j9460::SetSlipItem(slip_.working(), item, line, value);
}

void CJ9460Doc::ReadCustomerRecord(const nuvrs::CWrapRs& rows) {
  j9460::ReadCustomerRecord(rows, customer_);
}

void CJ9460Doc::ReadProductRecord(const nuvrs::CWrapRs& rows) {
  j9460::ReadProductRecord(rows, product_);
}

bool CJ9460Doc::ConfirmClosedPeriod(bool editing) const {
  int32_t date = slip_.header().NSykhYmd1;
  // The earlier date counts, so a slip moved out of the closed period is asked about too: with a
  // carry-over date of 100, a slip changed from 90 to 120 is tested as 90.
  if (editing)
    date = std::min(date, slip_.saved().header.NSykhYmd1);
  const int32_t carriedOver = loads_.stockCarryOverDate();
  // A carry-over date below 1 means there is none. The date itself belongs to the closed period:
  // with 100, a slip of 101 passes and one of 100 is asked about.
  if (carriedOver < 1 || carriedOver < date)
    return true;
  return ShowMessage(kClosedPeriodQuestion, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDNO;
}

int32_t CJ9460Doc::GetDeliveryNoteFormId(bool deliveryNote, bool queued) const {
  if (!deliveryNote)
    return kChecklistFormId;
  // The value -1 means that no queued slip has set a form yet, and the form of the slip on screen
  // is used instead.
  const int16_t customerForm = queued && queuedPrintNYosi2 != -1 ? queuedPrintNYosi2 : printNYosi2;
  return DeliveryNoteFormId(true, ReadDeliveryNoteKeys(), customerForm, outputSetting);
}

void CJ9460Doc::LoadPrintSettings() {
  // Dropped before reading, so that a failed load does not leave the earlier instructions in use.
  instructionRs_ = nullptr;
  // A store never written loads empty; one that cannot be read leaves no instructions.
  if (instructionIo_.LoadSijiData() == 0)
    instructionRs_ = instructionIo_.GetHSijiData(1);
}

void CJ9460Doc::PostQueueNotice(ui::WPARAM wParam) const {
  if (view_ != nullptr)
    ui::PostMessage(view_->GetSafeHwnd(), kMsgQueueNotice, wParam, 0);
}

void CJ9460Doc::PostNumberNotice(ui::WPARAM wParam) const {
  if (view_ != nullptr)
    ui::PostMessage(view_->GetSafeHwnd(), kMsgNumberNotice, wParam, 0);
}

void CJ9460Doc::PostUpdateNotice(ui::WPARAM wParam) const {
  if (view_ != nullptr)
    ui::PostMessage(view_->GetSafeHwnd(), kMsgUpdateNotice, wParam, 0);
}

}  // namespace j9460

namespace j9460 {

void CJ9460Doc::WriteHeaderRs(ado::Recordset& rows, const ShipmentSlipHeader& header, bool queued) {
  SlipRecordsets::WriteHeaderRs(rows, header, markDefault);
  // The two forms are kept apart so that writing the slip now on screen does not change the form
  // of one already queued; printNJisya is shared by both.
  printNJisya = header.NSykhNTmsmNJisya;
  (queued ? queuedPrintNYosi2 : printNYosi2) = header.NSykhNTmsmNYosi2;
}

bool CJ9460Doc::LoadSlipRecordsets(int32_t slipId) {
  try {
    LoadedSlip answer = fronts::LoadSlip(slipId);
    auto block = std::make_unique<ShipmentSlipBlock>();
    // The separate block is prepared like a new slip, with its tax rates filled, before any row is
    // read into it.
    slip_.InitSlip(block.get());
    taxRates_->FillTaxLineRates(*block);
    answer.header->MoveFirst();
    SlipRecordsets::LoadHeaderRecordset(*answer.header, block->header);
    LoadedLines lines;
    if (answer.lines)
      lines = SlipRecordsets::LoadDetailRecordset(*answer.lines, *taxRates_, *block);
    // The whole answer is read: only now does the slip on screen change.
    slip_.working() = *block;
    slip_.RecountUsedLines();
    // The loaded slip becomes the state that IsModified compares with. The rate taxes below are
    // taken from the tax lines, so they must follow the replacement of the working block.
    slip_.SaveSlip();
    arithmetic_->TakeRateTaxesFromTaxLines();
    // Kept only on success: DetermineEditMode reads the rights and state from here, and they must
    // belong to the slip on screen.
    loaded_ = std::move(answer);
    return true;
  } catch (const UnloadableSlip& refusal) {
    // Only a slip the screen cannot hold is explained to the clerk; the other failures caught here
    // return false without a message.
    ShowMessageText(refusal.what(), ui::MB_OK | ui::MB_ICONEXCLAMATION);
  } catch (const com::ComError&) {
  } catch (const std::exception&) {
  }
  return false;
}

int32_t CJ9460Doc::QueueRegistration(bool registerNow) {
  // Checked before anything is copied or moved, so a refusal leaves the slip on screen as it was
  // and gives up only its locks.
  if (!CheckLineProjects()) {
    if (editOrderLockId != 0 || editSlipLockId != 0)
      ReleaseEditLocks();
    if (orderLockId != 0 && !ReleaseOrderLock())
      ShowMessage(SlipRegistration::kUnlockFailedMessage, ui::MB_OK);
    return kProjectRefused;
  }
  ShipmentSlipHeader& header = slip_.header();
  QueuedSlip item;
  // The queue gets its own copy of the slip, so the clerk can start the next one while the worker
  // still registers this one.
  item.slip = std::make_unique<ShipmentSlipBlock>(slip_.working());
  item.update = editMode == 1;
  item.numberDrawn = header.NSykhDenno == drawnSlipNumber;
  item.printAfterUpdate = printAfterUpdate == 1;
  item.printEachTime = printEachTime == 1;
  item.calledMode = caller == "J9461";
  item.markDefault = markDefault;
  // These settings are kept beside the slip block, not in it, so the copy above does not carry
  // them.
  for (int i = 0; i < ShipmentSlipBlock::kLines; ++i)
    item.products[static_cast<size_t>(i)] = LineProducts(i);
  item.costRight = loads_.grossProfitRight() == 1;
  // The locks go with the slip: its registration releases them, the document holds none.
  item.editOrderLock = std::exchange(editOrderLockId, 0);
  item.editSlipLock = std::exchange(editSlipLockId, 0);
  item.orderLock = std::exchange(orderLockId, 0);
  // Only an update registered at once can come back to the form, so only then are the edit locks
  // to be kept on a refusal.
  item.keepEditLocks = registerNow && item.update;
  // Copied before the item is moved away. If edit locks 12 and 34 went in and the registration
  // answers 0, the document holds 12 and 34 again; the order's take-over lock is not taken back.
  const int32_t keptOrderLock = item.editOrderLock, keptSlipLock = item.editSlipLock;
  const bool keep = item.keepEditLocks;
  const int32_t id = registration_->Register(std::move(item), registerNow);
  // Refused, the stored slip stays on the form, still held.
  if (keep && id == 0) {
    editOrderLockId = keptOrderLock;
    editSlipLockId = keptSlipLock;
  }
  return id;
}

void CJ9460Doc::DetermineEditMode() {
  const ShipmentSlipHeader& header = slip_.header();
  const EditModeInput input{loaded_.rights, loaded_.state, IsOwnProgramSlip(),
                            slip_.IsSlipApproved()};
  // The decision calls these functions itself, so locks are taken or released only where the rules
  // ask for it. It works on what the last load left in loaded_, and must therefore follow
  // LoadSlipRecordsets.
  editMode = j9460::DetermineEditMode(
      input, [&] { return LockSlipForEdit(header.NSykhNJuchID, header.NSykhID); },
      [this] { ReleaseEditLocks(); });
}

bool CJ9460Doc::LockSlipForEdit(int32_t orderId, int32_t slipId) {
  try {
    const slipkit::RecordLocks locks(kProgramClass, slipkit::RecordLocks::ScreenComputerName());
    slipkit::LockAnswer order;
    if (orderId != 0) {
      order = locks.Lock("NJuch", orderId);
      if (!order.locked)
        return false;
    }
    const slipkit::LockAnswer slip = locks.Lock("NSykh", slipId);
    if (!slip.locked) {
      // The order was locked first, so it is given back when the slip is refused; 0 is passed when
      // the slip has no order.
      locks.Unlock(order.locked ? order.number : 0);
      return false;
    }
    // The ids are stored only when both locks are held, so a refusal never leaves half a pair in
    // the document.
    editOrderLockId = order.locked ? order.number : 0;
    editSlipLockId = slip.number;
    return true;
  } catch (const com::ComError& error) {
    ShowComError(error);
  }
  return false;
}

bool CJ9460Doc::ReleaseEditLocks() {
  // The ids are cleared before the call, so a failed release is not tried again with the same
  // numbers.
  const int32_t slipLock = std::exchange(editSlipLockId, 0);
  const int32_t orderLock = std::exchange(editOrderLockId, 0);
  try {
    fronts::UnlockSlipRecords(slipLock, orderLock);
    return true;
  } catch (const com::ComError& error) {
    ShowComError(error);
  }
  return false;
}

bool CJ9460Doc::ReloadSlip() {
  try {
    const ado::RecordsetPtr header = SlipRecordsets::EmptyHeader();
    const ado::RecordsetPtr lines = SlipRecordsets::EmptyDetail();
    // Writing the header also updates printNJisya and printNYosi2, so a refresh changes the print
    // options of the slip on screen even if the server call then fails.
    WriteHeaderRs(*header, slip_.header(), false);
    SlipRecordsets::WriteRefreshDetailRs(*lines, slip_.working(), 0, ShipmentSlipBlock::kLines);
    SlipRecordsets::WriteRefreshTaxLineRs(*lines, slip_.working(), 0, ShipmentSlipBlock::kTaxLines);
    header->MoveFirst();
    // Moving to the first row of an empty recordset raises an error, and a slip without lines is
    // allowed here.
    if (lines->RecordCount() > 0)
      lines->MoveFirst();
    const BuiltSlip answer = fronts::Refresh(*header, *lines);
    // An answer without a header row is raised as a COM error, so it is shown like a failed call
    // and the slip stays.
    if (!answer.header || answer.header->RecordCount() == 0)
      throw com::ComError(com::E_POINTER);
    auto block = std::make_unique<ShipmentSlipBlock>();
    slip_.InitSlip(block.get());
    taxRates_->FillTaxLineRates(*block);
    answer.header->MoveFirst();
    SlipRecordsets::LoadHeaderRecordset(*answer.header, block->header);
    if (answer.lines && answer.lines->RecordCount() > 0)
      SlipRecordsets::LoadDetailRecordset(*answer.lines, *taxRates_, *block);
    // Every row read: only now is the slip replaced, its saved copy kept as it was.
    slip_.working() = *block;
    slip_.RecountUsedLines();
    arithmetic_->TakeRateTaxesFromTaxLines();
    return true;
  } catch (const UnloadableSlip& refusal) {
    ShowMessageText(refusal.what(), ui::MB_OK | ui::MB_ICONEXCLAMATION);
  } catch (const com::ComError& error) {
    ShowComError(error);
  }
  return false;
}

int32_t CJ9460Doc::TakeOverOrder(int16_t kind, int32_t /*number*/) {
  OrderTakeOver takeOver(
      {slip_, *taxRates_, orderLockId, orderApproved, markDefault,
       [this](int32_t n) { ShowMessage(n, ui::MB_OK | ui::MB_ICONEXCLAMATION); }});
  const int32_t result = takeOver.TakeOverOrder(kind);
  // The source's lines come with their amounts and costs but not this slip's profit of them;
  // the slip taken over with its profits is the one nothing was typed into yet.
  if (result == OrderTakeOver::kTakenOver) {
    // Rows without a product id are passed over. The profits are worked out before SaveSlip,
    // otherwise the slip would count as changed before the clerk typed anything.
    for (int32_t row = 0; row < ShipmentSlipBlock::kLines; ++row)
      if (slip_.line(row).NSykdNSmsmOldID != 0)
        arithmetic().CalcLineProfit(row);
    slip_.SaveSlip();
  }
  return result;
}

std::u16string CJ9460Doc::BuildCopyText(int row) const {
  std::u16string text;
  LineText::BuildCopyText(text, slip_.line(row), LineProducts(row), loads_.grossProfitRight() == 1);
  return text;
}

LineProductValues CJ9460Doc::LineProducts(int row) const {
  return {slip_.GetLineTaxClass(row), slip_.GetLineKomi2(row), slip_.GetLineReducedTaxHan(row),
          slip_.GetLineReducedTaxShi(row)};
}

bool CJ9460Doc::CheckLineProjects() {
  const auto& classes = loads_.projectClasses();
  const auto inUse = [](const ProjectClassSetting& c) {
    return c.CodeLen > 0 && c.CheckStart == 1;
  };
  // Indexes 1 and 2 are projects 2 and 3. A class needs both a code length and CheckStart 1 to
  // count, and with neither in use the lines are not compared at all.
  if (!inUse(classes[1]) && !inUse(classes[2]))
    return true;
  if (FindProjectMismatch(slip_.working()) < 0)
    return true;
  ShowMessageText(kProjectMismatchText, ui::MB_OK | ui::MB_ICONINFORMATION);
  return false;
}

void CJ9460Doc::AssignTaxRowCodes() {
  j9460::AssignTaxRowCodes(slip_, taxRates_->count(), codeList_);
}

bool CJ9460Doc::ReleaseOrderLock() {
  try {
    fronts::UnlockSlipRecords(0, std::exchange(orderLockId, 0));
    return true;
  } catch (const com::ComError&) {
  }
  return false;
}

int32_t CJ9460Doc::UpdateLineNote(const ShipmentSlipLine& line) {
  try {
    fronts::UpdateStickyNote(slip_.header().NSykhID, line.NSykdEda, line.NSykdFusenFlag,
                             line.NSykdFusenString.Utf8());
    return 0;
  } catch (const com::ComError& error) {
    ShowComError(error);
  }
  return 2;
}

bool CJ9460Doc::CheckLinesDeletable(int first, int last) {
  try {
    // Each way of not deleting shows its own message: the server's refusal 6315, a COM error its
    // text, and an out_of_range raised here 5406.
    if (fronts::MayDeleteLines(slip_.header().NSykhNJuchID,
                               LineIdsOf(slip_.working(), first, last)))
      return true;
    ShowMessage(6315, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  } catch (const com::ComError& error) {
    ShowComError(error);
  } catch (const std::out_of_range&) {
    ShowMessage(5406, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  }
  return false;
}

}  // namespace j9460
