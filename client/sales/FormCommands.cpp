/*
 * Carries out the commands of the sales slip form: registering, approving, deleting, finding,
 * paging, copying and clearing. They share the document's one working slip and the form's flags;
 * savedSlip and fromShipment decide how a command ends. Registering runs the checks, then the
 * clerk's questions, then hands the slip to the document, after which the form moves on, reloads
 * or starts a new slip. Paths that replace the slip end in ShowLoadedSlip or ResetToNewSlip. Hooks
 * the view may leave unset, such as enterItem and checkHeader, are tested before each call.
 */
#include "client/sales/FormCommands.h"

#include <string>

#include "client/common/ComCheck.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/sales/CellCommit.h"
#include "client/sales/CellGuidance.h"
#include "client/sales/FormChecks.h"
#include "client/sales/FormFlags.h"
#include "client/sales/FormLock.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/HeaderValues.h"
#include "client/sales/InputOrder.h"
#include "client/sales/InputSwitches.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LinkedSlips.h"
#include "client/sales/MasterCodes.h"
#include "client/sales/RegistQueue.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipRecordsets.h"
#include "client/sales/SlipSearchDlg.h"
#include "client/sales/SlipServer.h"
#include "client/sales/SlipTotals.h"
#include "client/slipkit/ApprovalStamp.h"
#include "client/slipkit/DropInputQuestion.h"
#include "client/slipkit/RegistrationWait.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Variant.h"
#include "platform/ui/Button.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UserProfile.h"
#include "platform/win/Profile.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace j6360 {
namespace {

constexpr int32_t kStampId = 19300;
constexpr int32_t kSearchEnd = 19072;
constexpr int32_t kCustomerBox = 19177, kDirectBox = 19178;
constexpr int32_t kDetailGrid = 19000;
// The item of the first detail cell the clerk types into.
constexpr int32_t kItemFirstCell = 30;
constexpr int32_t kArrivalField = 71;
// COM writes a true VARIANT_BOOL as -1, not 1.
constexpr int16_t kApproveTrue = -1, kApproveFalse = 0;
constexpr ui::UINT kMsgRegistEventToView = 1179;

// The header fields and totals a new slip shows empty.
constexpr int32_t kClearedFields[] = {19100, 19004, 19101, 19099, 19092, 19093, 19252,
                                      19087, 19082, 19029, 19083, 19033, 19084, 19040,
                                      19094, 19042, 19088, 19089, 19090, 19086, 19059,
                                      19091, 19060, 19061, 19062, 19063, 19065, 19095};

// A profile that cannot be read gives 0, the same as a missing key, so the form opens with the
// setting off.
int32_t ProfileInt(const char* key) {
  try {
    return win::GetPrivateProfileInt("NInpConfig", key, 0, "NUVO.CFG");
  } catch (const win::ProfileError&) {
    return 0;
  }
}

}  // namespace

FormCommands::FormCommands(Context context, CJ6360Doc& doc)
    : c_(std::move(context)), doc_(doc), stamp_(std::make_unique<slipkit::ApprovalStamp>()) {
  ReadInputSettings();
  stamp_->Create(&c_.form, kStampId);
  defaultDate = doc_.working().header.NDfhYmd1;
}

FormCommands::~FormCommands() = default;

void FormCommands::ReadInputSettings() {
  syncInp_ = ProfileInt("NSync_inp") != 0;
}

int32_t FormCommands::Ask(int32_t message) const {
  return doc_.ShowMessage(message, ui::MB_YESNO | ui::MB_ICONQUESTION);
}

void FormCommands::Warn(int32_t message) const {
  doc_.ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

int32_t FormCommands::DateOf(int32_t id) const {
  return nuvclient::CNuvDateTimeCtrl::DateOfField(c_.form, id);
}

void FormCommands::PlaceStamp() {
  nuvclient::CNuvTbl2* grid = c_.grid;
  if (grid == nullptr)
    return;
  ui::CRect client;
  grid->GetClientRect(&client);
  stamp_->SetFont(c_.form.GetFont(), false);
  stamp_->Place(c_.cellW, c_.cellH, client.Width());
}

// A slip is open to change only with an edit mode below 2, an NDfhPast other than 1, 2 or 3, and
// no approval. InputAfterLoad uses this to choose between entering the first item and merely
// showing the slip.
bool FormCommands::MayChange() const {
  const int16_t past = doc_.working().header.NDfhPast;
  return doc_.GetEditMode() < 2 && past != 1 && past != 2 && past != 3 && !doc_.IsApproved();
}

// ---- Showing a slip --------------------------------------------------------------------------

void FormCommands::ShowLoadedSlip() {
  const SalesSlipHeader& header = doc_.working().header;
  // The header, rows, totals, arrival date and lock are the slip display's; the approval stamp
  // is the commands' own.
  if (showSlip)
    showSlip();
  std::string approver;
  if (doc_.IsApproved()) {
    try {
      approver = doc_.GetUserShortName(header.NDfhCheckUserID.Utf8());
    } catch (const com::ComError&) {
      // The user id stands in when the name cannot be looked up, so a failed lookup does not keep
      // the slip from being shown.
      approver = header.NDfhCheckUserID.Utf8();
    }
  }
  stamp_->Draw(doc_.IsApproved(), header.NDfhCheckDate, approver);
}

void FormCommands::InputAfterLoad() {
  if (MayChange()) {
    c_.order.curItem = 0;
    if (enterItem)
      enterItem();
    return;
  }
  // A slip that may not be changed is only looked at: no item is entered, nothing hinted.
  ClearHint();
  if (ui::CWnd* end = c_.form.GetDlgItem(kSearchEnd))
    end->SetFocus();
}

void FormCommands::ClearHint() {
  if (ui::CFrameWnd* frame = c_.form.GetTopLevelFrame())
    frame->SetPaneText(0, "");
}

// Sets the search end button, the numbering display and the link buttons for a stored or a new
// slip. It relies on fromShipment being set already: a slip from a shipment gets neither the end
// button nor the link buttons, whatever `saved` says.
void FormCommands::ArrangeSearchButtons(bool saved) {
  const bool requested = c_.flags.fromShipment;
  const bool shown = saved && !requested;
  if (saved || requested)
    c_.headerState->autoNumber = false;
  else
    c_.headerNavigation->ShowAutoNumber();
  const int32_t W = c_.cellW, H = c_.cellH;
  if (ui::CWnd* end = c_.form.GetDlgItem(kSearchEnd)) {
    end->EnableWindow(shown);
    // The place follows the cell size: with cells of 8 by 16 the button lies at 268, 8 and
    // measures 80 by 26. When it is not offered it is disabled and also moved out of sight.
    if (shown)
      end->MoveWindow(33 * W + W / 2, H / 2, 10 * W, 5 * H / 3);
    else
      end->MoveWindow(-100, -100, 1, 1);
  }
  // Slips are linked only while a new slip is entered.
  for (const int32_t list : {19067, 19070, 19073})
    if (ui::CWnd* button = c_.form.GetDlgItem(list))
      button->EnableWindow(!saved && !requested);
}

void FormCommands::ClearForm() {
  for (const int32_t id : kClearedFields)
    c_.form.SetDlgItemText(id, "");
  // The customer box and the direct-delivery box go with the codes: a new slip shows no name,
  // address, telephone or tax mode of the customer before.
  for (const int32_t id : {kCustomerBox, kDirectBox}) {
    if (auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(c_.form.GetDlgItem(id))) {
      if (id == kCustomerBox)
        EmptyPartnerGrid(*grid, true);
      else
        EmptyHeaderGrid(*grid);
      grid->Redraw();
    }
  }
}

// Returns at once when no lock is held, so callers need not ask first. The ids are dropped even
// when the unlocking failed; the clerk then sees message 353 and the command goes on.
void FormCommands::GiveBackLocks(bool warningIcon) {
  if (doc_.GetRlockJucId() == 0 && doc_.GetShipmentLockId() == 0 && doc_.GetRlockNDfId() == 0 &&
      doc_.GetRlockNDfId2() == 0)
    return;
  if (!doc_.UnlockRecords())
    doc_.ShowMessage(353, warningIcon ? ui::MB_OK | ui::MB_ICONEXCLAMATION : ui::MB_OK);
  doc_.ClearRlockIds();
}

// ---- Registering -----------------------------------------------------------------------------

void FormCommands::OnFileRegist() {
  if (c_.order.curItem == 59) {
    // Moving the focus to the button can run handlers that set cancelRegister. Clearing it first
    // makes sure that only a cancellation raised by this very move stops the registration.
    cancelRegister = false;
    if (ui::CWnd* button = c_.form.GetDlgItem(19021))
      button->SetFocus();
    if (cancelRegister) {
      cancelRegister = false;
      return;
    }
  }
  RegisterFromForm();
}

void FormCommands::WriteDates() {
  SalesSlipHeader& header = doc_.working().header;
  header.NDfhYmd1 = DateOf(kSalesDate);
  // Only slips of class 0 carry a billing date; for the others it is stored as 0, whatever the
  // control shows.
  header.NDfhYmd2 = header.NDfhDenku == 0 ? DateOf(kBillingDate) : 0;
  auto* box = dynamic_cast<ui::CButton*>(c_.form.GetDlgItem(kArrivalCheck));
  const bool arrival = box != nullptr && box->GetCheck() == ui::BST_CHECKED;
  // An arrival box that is missing or unchecked stores 0 as the arrival date.
  doc_.SetFieldValue(kArrivalField, 0, com::Variant(arrival ? DateOf(kArrivalDate) : 0));
  doc_.PrepareRowDates();
}

// Message 1819 unless the clerk turned it off; the setting is read again whatever the answer.
bool FormCommands::AskRegistConfirmation() {
  InputSwitches& switches = c_.flags.inputSwitches;
  const bool yes = switches.value(InputSwitches::kRegist) != 0 || Ask(1819) == ui::IDYES;
  switches.ReadAgain(InputSwitches::kRegist);
  // A stored slip registered again is printed only when the clerk says so; where approvals
  // reflect slips, one registered without an approval is not asked about.
  if (yes && c_.flags.savedSlip && doc_.PrintAfterRegistOn() &&
      (doc_.ApproveRequested() || doc_.ApprovalConfirmation() != 1))
    doc_.SetPrintThisSlip(Ask(1831) == ui::IDYES);
  return yes;
}

// The order matters: open editors are committed first so that the checks see what was typed, the
// checks that need no decision come next, then the questions, and the document takes the slip
// last. Each early return therefore leaves the slip unregistered.
void FormCommands::RegisterFromForm() {
  ui::CWaitCursor wait;
  FormFlags& flags = c_.flags;
  ClearHint();
  c_.headerEditors->CommitHeaderEditor(c_.order.curItem);
  if (checkHeader && !checkHeader())
    return;
  FormChecks checks({c_.form, c_.grid, c_.order}, doc_);
  if (!checks.CheckBeforeDates(DateOf(kSalesDate), flags.savedSlip))
    return;
  doc_.CopyHeaderProjectsToRows();
  if (!checks.CheckTotals()) {
    // A stored slip is read again and a new one is emptied, so the totals that disagree do not
    // stay on the form.
    AfterRegist();
    return;
  }
  try {
    WriteDates();
  } catch (const com::ComError& error) {
    doc_.ReportComError(error);
    return;
  }
  // Kept from before the registration, because MoveOnAfterStoredSlip needs the old id as the
  // starting point for the neighbour.
  const int32_t keptOldId = doc_.working().header.NDfhOldID;
  if (!checks.CheckSlipNumber(flags.savedSlip)) {
    if (enterItem)
      enterItem();
    return;
  }
  c_.form.SetFocus();
  std::string message;
  // 0 refuses the slip; the text is shown only if there is one. The input then returns to the
  // first item.
  if (doc_.PrepareRegist(flags.savedSlip, &message) == 0) {
    if (!message.empty())
      doc_.ShowText(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    c_.order.curItem = 0;
    if (enterItem)
      enterItem();
    return;
  }
  // A refusal by the clerk leaves the input where it was, with the keyboard back in the control
  // of its item (the form itself took it for the questions).
  const auto stay = [this] { BackToCurrentItem(); };
  if (checkCreditLimit && !checkCreditLimit())
    return stay();
  if (doc_.CheckClosedPeriod(flags.savedSlip || flags.fromShipment) == 0)
    return stay();
  if (!AskRegistConfirmation())
    return stay();
  // The form is frozen only after the last question, so a clerk who answers no can go on typing.
  if (flags.fromShipment)
    c_.formLock->FreezeForRegistration();
  // Read before RegisterSlip and the reset: the next new slip starts with the sales date of the
  // one just registered.
  const int32_t salesDate = doc_.working().header.NDfhYmd1;
  if (doc_.RegisterSlip(syncInp_) == 0) {
    AfterRegist();
    return;
  }
  if (flags.fromShipment) {
    c_.formLock->OfferOnlyTheWayOut();
  } else if (flags.savedSlip) {
    MoveOnAfterStoredSlip(keptOldId);
  } else {
    defaultDate = salesDate;
    ResetToNewSlip();
  }
}

// After a stored slip left the form (registered or deleted): the neighbour in the direction of
// the last move, or a new slip when there is none.
void FormCommands::MoveOnAfterStoredSlip(int32_t keptOldId) {
  ui::CWaitCursor wait;
  c_.flags.savedSlip = true;
  ArrangeSearchButtons(true);
  // The kept id goes back into the header so that the move has a slip to start from. SaveSlip
  // follows so that this id does not count as typed input when Move asks whether input may be
  // dropped.
  doc_.working().header.NDfhOldID = keptOldId;
  doc_.SaveSlip();
  if (moveDirection == 0)
    OnPrevDenp();
  else
    OnNextDenp();
  // Move sets moveEnded when the document answers with a message, for instance at the end of the
  // slips; the form then leaves the search for a new slip.
  if (moveEnded)
    EndSearch();
}

// Brings grid, controls, document, flags and entry state back to an empty slip. The document is
// cleared before showRows and showTotals, since these draw from it, and the first item is entered
// last, when nothing of the old slip is left to steer it.
void FormCommands::ResetToNewSlip() {
  // A stored slip leaving the form does not open the customer list on the new slip's way.
  InputSwitches& switches = c_.flags.inputSwitches;
  const int32_t customerList = switches.value(InputSwitches::kCustomer);
  // The switch is set to 0 only for the length of this method; its earlier value is put back on
  // the last line, so an early return added in between would lose the clerk's setting.
  if (c_.flags.savedSlip)
    switches.set(InputSwitches::kCustomer, 0);
  if (nuvclient::CNuvTbl2* grid = c_.grid) {
    // Going through a row count of 0 drops the old rows before the grid gets its full number of
    // empty ones.
    grid->put_RowCount(0);
    grid->ClearRows();
    grid->put_RowCount(CJ6360Doc::kLines);
    grid->Redraw();
    grid->put_TopRow(0);
  }
  if (!doc_.ReleaseLinkedSlipLocks())
    doc_.ShowMessage(353, ui::MB_OK);
  c_.formLock->SetFormLocked(false, "", false);
  ClearForm();
  c_.showDefaultDates(defaultDate);
  doc_.ClearSlip();
  // ClearSlip has emptied the header, so the default dates are written after it, and SaveSlip then
  // takes them in as part of the untouched slip.
  doc_.working().header.NDfhYmd1 = doc_.working().header.NDfhYmd2 = defaultDate;
  doc_.SaveSlip();
  FormFlags& flags = c_.flags;
  flags.savedSlip = false;
  c_.headerNavigation->ShowAutoNumber();
  flags.busy = false;
  flags.fusenMode = false;
  flags.rightApproveSlip = false;
  moveEnded = false;
  if (ui::CWnd* box = c_.form.GetDlgItem(19108))
    box->EnableWindow(false);
  if (ui::CWnd* editor = c_.form.GetDlgItem(19080)) {
    editor->SetWindowText("");
    editor->EnableWindow(false);
  }
  doc_.ClearSourceApproved();
  doc_.SetNavigationPrepared(false);
  ForgetEntryState();
  c_.showRows(-1);
  c_.showTotals();
  stamp_->Draw(false, 0, {});
  c_.masterCodes->ApplyFormats();
  c_.order.curItem = 0;
  c_.order.prevItem = 0;
  // startNewSlip takes the place of entering the first item; enterItem is called only where the
  // view has not bound it.
  if (startNewSlip)
    startNewSlip();
  else if (enterItem)
    enterItem();
  switches.set(InputSwitches::kCustomer, customerList);
}

// What the entry of the slip left behind: nothing of it may steer the new slip's input.
void FormCommands::ForgetEntryState() {
  HeaderState& header = (*c_.headerState);
  header.denku = 0;
  header.customerSet = false;
  header.refText.clear();
  c_.headerEditors->editText.clear();
  // These marks live in other parts of the form and outlast the slip they were set for, so each
  // has to be cleared here by hand. A new mark of this kind belongs in this list too.
  c_.arithmetic->cellSteps.pending = false;
  InputOrder& order = c_.order;
  order.stepping = 0;
  order.pendingPrev = -1;
  c_.cellCommit->gridRefFlag = false;
  c_.cellCommit->forgetColumn = false;
  c_.totals->refreshFlag = false;
  c_.cellGuidance->guideRow = CellGuidance::kNoRow;
  c_.linkedSlips->Forget();
}

// Reads the slip again by its old id, which discards whatever was typed since. ResetForm and a
// failed registration of a stored slip rely on that.
void FormCommands::ReloadShown() {
  ui::CWaitCursor wait;
  doc_.LoadSlip(doc_.working().header.NDfhOldID, 0);
  ShowLoadedSlip();
  c_.order.curItem = 0;
  if (enterItem)
    enterItem();
}

void FormCommands::AfterRegist() {
  if (c_.flags.savedSlip)
    ReloadShown();
  else
    ResetToNewSlip();
}

// ---- Approval --------------------------------------------------------------------------------

// The front is asked in the name of the login user: the server decides whether the user may.
bool FormCommands::CallApprove(bool approve) {
  // Returns false after reporting the failure itself, so callers just stop. The approval is sent
  // for the slip's NDfhID, not for its old id.
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)) || !front) {
    doc_.ReportComError(com::ComError(com::E_FAIL));
    return false;
  }
  try {
    nuvclient::Check(front->ApproveDenpyo2(
        "", kSalesDataKind, approve ? kApproveTrue : kApproveFalse, doc_.working().header.NDfhID,
        ui::UserProfile::LoginUserId(), doc_.computerName(), kProgramId, kVendorType));
    return true;
  } catch (const com::ComError& error) {
    doc_.ReportComError(error);
    return false;
  }
}

void FormCommands::OnApprove() {
  if (doc_.IsApproved())
    WithdrawApproval();
  else
    ApproveShownSlip();
}

void FormCommands::WithdrawApproval() {
  ui::CWaitCursor wait;
  // The question comes only where the confirmation setting is 1; otherwise the approval is
  // withdrawn without asking.
  if (doc_.ApprovalConfirmation() == 1 && doc_.ConfirmApprovalChange() == 0)
    return;
  if (!CallApprove(false))
    return;
  // The slip is read again to show what the server stored. The edit mode is set after that and
  // before the display, because a slip without its approval may be open to change again.
  doc_.LoadSlip(doc_.working().header.NDfhOldID, 0);
  doc_.UnlockRecords();
  doc_.ClearRlockIds();
  doc_.SetEditMode();
  ShowLoadedSlip();
  c_.order.curItem = 0;
  if (enterItem)
    enterItem();
}

void FormCommands::ApproveShownSlip() {
  if (ui::CWnd* button = c_.form.GetDlgItem(19021))
    button->SetFocus();
  HeaderEditors& editors = (*c_.headerEditors);
  // The flag holds while the editor is committed and the header checked, and is cleared before the
  // result is looked at, so a refusal cannot leave it set.
  editors.keepEditors = true;
  editors.CommitHeaderEditor(c_.order.curItem);
  const bool checked = !checkHeader || checkHeader();
  editors.keepEditors = false;
  if (!checked)
    return;
  // A slip that is new or changed has to be registered before it can be approved, so both go
  // through one registration. Only an unchanged stored slip is approved directly below.
  if (doc_.GetEditMode() == 0 || doc_.IsModified() != 0) {
    // The document approves the slip once its registration has stored it.
    doc_.SetApproveRequest(true);
    RegisterFromForm();
    // Withdrawn whatever came of the registration; otherwise a refused one would leave the request
    // standing for the next slip registered.
    doc_.SetApproveRequest(false);
    return;
  }
  ui::CWaitCursor wait;
  // A slip whose NDfhConditionClass is 1 is approved without this question.
  if (doc_.working().header.NDfhConditionClass != 1 && doc_.ConfirmApprovalChange() == 0)
    return;
  if (checkCreditLimit && !checkCreditLimit())
    return;
  if (!CallApprove(true))
    return;
  doc_.LoadSlip(0, doc_.working().header.NDfhID);
  doc_.UnlockRecords();
  doc_.ClearRlockIds();
  doc_.SetEditMode();
  ShowLoadedSlip();
}

// ---- Delete, find, end, reset ----------------------------------------------------------------

void FormCommands::OnDeleteSlip() {
  ui::CWaitCursor wait;
  if (!doc_.CanDeleteSlip()) {
    Warn(6314);
    return;
  }
  const FormFlags& flags = c_.flags;
  // The closed period is checked first, so the clerk is not asked to confirm a deletion that would
  // then be refused.
  if (doc_.CheckClosedPeriod(flags.savedSlip || flags.fromShipment) == 0 || Ask(1818) != ui::IDYES)
    return;
  // Both ids are needed after the slip is gone: the old id to find the neighbour, the other to
  // tell the view which slip was deleted.
  const int32_t keptOldId = doc_.working().header.NDfhOldID;
  const int32_t keptId = doc_.working().header.NDfhID;
  if (!doc_.DeleteSlip()) {
    Warn(427);
    return;
  }
  GiveBackLocks(true);
  if (c_.flags.fromShipment) {
    // Posted rather than sent, so the view handles it only after this method has returned.
    c_.form.PostMessage(kMsgRegistEventToView, static_cast<ui::WPARAM>(keptId),
                        static_cast<ui::LPARAM>(keptId));
    return;
  }
  // The form is emptied first and then moved on from the kept id; with no neighbour it stays on
  // the new slip.
  ResetToNewSlip();
  MoveOnAfterStoredSlip(keptOldId);
}

void FormCommands::OnFindSlip() {
  // The same command ends the search while a stored slip is shown, so the dialog opens only from a
  // new slip.
  if (c_.flags.savedSlip) {
    EndSearch();
    return;
  }
  if (doc_.usedRows() > 0 && Ask(1820) != ui::IDYES)
    return;
  CSearchDlg dialog(&c_.form);
  dialog.SetCondition(searchCond);
  dialog.m_refDate = DateOf(kSalesDate);
  if (prepareSearch)
    prepareSearch(dialog);
  ui::CDlgFontInfo info;
  info.dialogId = CSearchDlg::kTemplateId;
  info.font = ui::GetDefaultGuiFont();
  dialog.SetDlgFontInfo(info);
  if (dialog.DoModal() != ui::IDOK)
    return;
  c_.headerEditors->CommitHeaderEditor(c_.order.curItem);
  if (LoadFoundSlip(dialog.condition()) == 1) {
    InputAfterLoad();
  } else if (enterItem) {
    enterItem();
  }
}

// Writes the condition into an empty recordset and asks the server for the slip it leads to; 0
// means that none fits. Returns 0 when the search failed or found nothing, after the clerk was
// told.
int FormCommands::LoadFoundSlip(const SlipSearchCondition& condition) {
  ui::CWaitCursor wait;
  GiveBackLocks(true);
  int32_t oldId = 0;
  try {
    ado::RecordsetPtr rows = SlipRecordsets::EmptyCondition();
    doc_.WriteSearchConditionRs(condition, *rows);
    oldId = SlipServer::NeighbourOldId(true, *rows);
    // Kept only once the server has answered, so a condition that failed is not proposed again in
    // the next dialog.
    searchCond = condition;
  } catch (const com::ComError& error) {
    doc_.ReportComError(error);
    return 0;
  }
  if (oldId == 0) {
    Warn(1749);
    return 0;
  }
  if (doc_.GetTakeOverLockId() != 0 && !doc_.ReleaseLinkedSlipLock(doc_.orderSlipLockId()))
    Warn(353);
  if (doc_.LoadSlip(oldId, 0)) {
    doc_.SetEditMode();
    c_.flags.savedSlip = true;
    ArrangeSearchButtons(true);
    // A newly found slip starts paging afresh: backwards by default, with the navigation prepared
    // again on the next move.
    moveDirection = 0;
    doc_.SetNavigationPrepared(false);
    ShowLoadedSlip();
  }
  return 1;
}

void FormCommands::OnEndSearch() {
  c_.headerEditors->CommitHeaderEditor(c_.order.curItem);
  if (!AskDropInput()) {
    BackToCurrentItem();
    return;
  }
  EndSearch();
}

// Answers a request to release the slip with this id, without asking the clerk anything. A slip
// that is not shown, or an id of 0, is reported as not here; a changed slip or one from a shipment
// is kept; an unchanged stored one is closed.
ui::LRESULT FormCommands::LetGoOfSlip(int32_t slipId) {
  const bool shown = (c_.flags.savedSlip || c_.flags.fromShipment) && slipId != 0 &&
                     doc_.working().header.NDfhID == slipId;
  if (!shown)
    return ui::kSlipNotHere;
  // What is typed in a field counts as a change.
  c_.headerEditors->CommitHeaderEditor(c_.order.curItem);
  if (c_.flags.fromShipment || doc_.IsModified() == 1) {
    BackToCurrentItem();
    return ui::kSlipKeptChanged;
  }
  EndSearch();
  return ui::kSlipLetGo;
}

void FormCommands::EndSearch() {
  GiveBackLocks(false);
  // Cleared before the buttons are arranged and the form is reset, since both go by whether a
  // stored slip is shown.
  c_.flags.savedSlip = false;
  ArrangeSearchButtons(false);
  if (nuvclient::CNuvTbl2* grid = c_.grid)
    grid->SelectRange(-1, -1, 0, 0);
  ResetToNewSlip();
}

void FormCommands::ResetForm() {
  c_.headerEditors->CommitHeaderEditor(c_.order.curItem);
  ClearHint();
  // A locked form holds no input to lose, so it is reset without the question.
  if (!c_.flags.formLocked && Ask(1820) != ui::IDYES) {
    BackToCurrentItem();
    return;
  }
  if (c_.flags.fromShipment) {
    c_.askHostToClose();
    return;
  }
  if (c_.flags.savedSlip) {
    ReloadShown();
    return;
  }
  ResetToNewSlip();
}

// The clerk kept the input: it goes back to the item it was on, into the control of that item.
void FormCommands::BackToCurrentItem() {
  // Chooses the control by the item: the date items go to their own date control, items from 30 on
  // to the detail grid, so item 31 focuses the grid, and item 0 to none. The tax and arrival items
  // are compared before that range, so their own controls win.
  const int32_t item = c_.order.curItem;
  if (item == kItemSalesDate || item == kItemBillingDate) {
    if (auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(
            c_.form.GetDlgItem(item == kItemSalesDate ? kSalesDate : kBillingDate)))
      date->SetFocusPart(4);
  } else if (item > kItemCustomer && checkHeader && !checkHeader()) {
    return;
  }
  if (enterItem)
    enterItem();
  const int32_t control = item == kItemTaxEditor     ? kTaxEditor
                          : item == kItemTaxBox      ? kTaxBox
                          : item == kItemArrivalDate ? kArrivalCheck
                          : item >= kItemFirstCell   ? kDetailGrid
                                                     : 0;
  if (ui::CWnd* window = control != 0 ? c_.form.GetDlgItem(control) : nullptr)
    window->SetFocus();
}

// ---- Paging and copying ----------------------------------------------------------------------

bool FormCommands::AskDropInput() {
  // A stored slip counts as typed input only when it was changed, a new one as soon as a row is in
  // use.
  const bool dirty = c_.flags.savedSlip ? doc_.IsModified() == 1 : doc_.usedRows() > 0;
  return slipkit::MayDropInput(dirty, [this](int32_t message) { return Ask(message); });
}

bool FormCommands::MayClose() {
  c_.headerEditors->CommitHeaderEditor(c_.order.curItem);
  // A stored slip is typed input once it differs from what was read; a new one once it has a
  // line or a customer.
  const bool stored = c_.flags.savedSlip || doc_.working().header.NDfhID != 0;
  const bool typed = stored ? doc_.IsModified() == 1
                            : doc_.usedRows() > 0 || doc_.working().header.NDfhLink1OldID != 0 ||
                                  !c_.form.GetDlgItemText(kCustomerField).empty();
  // A slip taken for registration and still waiting keeps the screen until it is stored, or
  // until the clerk would rather not wait.
  if (slipkit::MayDropInput(typed, [this](int32_t message) { return Ask(message); }) &&
      slipkit::WaitForQueuedSlips(c_.form, doc_.messages(), [this] { return doc_.queue().size(); }))
    return true;
  BackToCurrentItem();
  return false;
}

// Moves to the neighbouring slip and returns whether one is now shown. A message from the document
// also sets moveEnded, which callers read afterwards, so it is cleared before each move.
bool FormCommands::Move(bool previous) {
  ui::CWaitCursor wait;
  if (!AskDropInput())
    return false;
  moveEnded = false;
  FormFlags& flags = c_.flags;
  int message = 0;
  const bool moved = previous ? doc_.MovePrevSlip(flags.savedSlip, &message)
                              : doc_.MoveNextSlip(flags.savedSlip, &message);
  if (message != 0) {
    Warn(message);
    moveEnded = true;
  }
  if (!moved)
    return false;
  if (!flags.savedSlip) {
    flags.savedSlip = true;
    ArrangeSearchButtons(true);
  }
  // Remembered so that after registering or deleting this slip the form goes on in the same
  // direction: 0 for the previous slip, 1 for the next.
  moveDirection = previous ? 0 : 1;
  ShowLoadedSlip();
  InputAfterLoad();
  return true;
}

int FormCommands::RefreshForSalesDate() {
  nuvclient::CNuvTbl2* grid = c_.grid;
  // Showing the slip again can scroll the grid, so the top row is noted before and put back after.
  // When the masters are not loaded, the form stays as it is.
  const int32_t top = grid != nullptr ? grid->get_TopRow() : 0;
  if (doc_.LoadLatestMasters() != 1)
    return 0;
  ShowLoadedSlip();
  if (grid != nullptr)
    grid->put_TopRow(top);
  return 1;
}

void FormCommands::OnPrevDenp() {
  Move(true);
}

void FormCommands::OnNextDenp() {
  Move(false);
}

void FormCommands::OnCopyDenp() {
  c_.headerEditors->CommitHeaderEditor(c_.order.curItem);
  c_.formLock->SetFormLocked(false, "", false);
  // From here on the form holds a new slip, so registering it adds a slip instead of replacing the
  // one copied from.
  c_.flags.savedSlip = false;
  ArrangeSearchButtons(false);
  ClearForm();
  doc_.CopySlip();
  if (proposeNumber && !c_.headerState->autoNumber)
    proposeNumber();
  // Set only while the copy is being shown, so that what runs during the display can tell a copy
  // from a loaded slip.
  copiedSlip = true;
  ShowLoadedSlip();
  copiedSlip = false;
  if (copied)
    copied();
  c_.order.curItem = 0;
  if (enterItem)
    enterItem();
}

}  // namespace j6360
