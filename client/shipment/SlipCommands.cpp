/*
 * Carries out the commands that act on the slip as a whole, working on the document's slip block
 * and the shared FormState, and redrawing the form through the callbacks in Context. Registration
 * passes through the line checks, the totals check, the service's own check, the closed period,
 * the credit limit and the clerk's confirmation before the slip is queued. Paging, search and the
 * step to a neighbour after an update or deletion share navDirection_ and navEnded_.
 * state.storedSlip separates a browsed slip from a new one, so several commands set it again after
 * the form is redrawn and before the focus is placed.
 */
#include "client/shipment/SlipCommands.h"

#include <initializer_list>
#include <string>

#include "client/shipment/CommandStates.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/SearchDlg.h"
#include "client/shipment/SlipRegistration.h"
#include "client/shipment/SlipServices.h"
#include "client/slipkit/DropInputQuestion.h"
#include "client/slipkit/KeyboardRing.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Messages.h"
#include "platform/ui/View.h"
#include "platform/win/Profile.h"

namespace j9460 {
namespace {

constexpr int32_t kMsgConfirmRegister = 1819;
constexpr int32_t kMsgPrintAfterUpdate = 1831;
constexpr int32_t kMsgConfirmDelete = 1818;
constexpr int32_t kMsgLineDrawnFrom = 6514;
constexpr int32_t kMsgDeleteFailed = 427;
constexpr int32_t kMsgLockNotReleased = 353;
constexpr int32_t kMsgNoProductCode = 1882;
constexpr int32_t kMsgNothingFound = 1749;
// Any item number above 14 counts as a grid position in OnRefresh, so a line focused through
// FocusLine gets the keyboard back in the grid after a refresh.
constexpr int32_t kItemFirstLineCell = 31;
// Lines with this NsykdSiji value stay on the slip but are left out of the sums in
// CheckSlipTotals.
constexpr int16_t kKeptLineInstruction = 9;
constexpr char kBadTotals[] =
    "データが不正のため、登録できません。\r\n元の状態に戻しますので、入力し直してください。";

// Read at each registration, so a changed setting works without a restart. A missing file or key
// gives the default 0, and the clerk is asked.
bool RegisterWithoutAsking() {
  return win::GetPrivateProfileInt("NInpConfig", "NRegist_inp", 0, "NUVO.CFG") != 0;
}

}  // namespace

// The handlers capture this object by pointer, so it must outlive whatever table the binder stores
// them in.
void SlipCommands::BindCommands(const Binder& bind) {
  bind(32779, [this] { OnRegister(); });
  bind(32790, [this] { OnDeleteSlip(); });
  bind(32791, [this] { OnCopySlip(); });
  bind(32813, [this] { OnPrevSlip(); });
  bind(32814, [this] { OnNextSlip(); });
  bind(32786, [this] { OnSearchSlip(); });
  bind(32803, [this] { OnRefresh(); });
  bind(32810, [this] { OnReset(); });
  bind(32795, [this] { OnCopyPrevDetails(); });
  bind(32815, [this] { OnNoteMode(); });
}

int32_t SlipCommands::Warn(int32_t message) const {
  return c_.doc.ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

bool SlipCommands::AskDropInput() const {
  return slipkit::MayDropInput(true, [this](int32_t message) {
    return c_.doc.ShowMessage(message, ui::MB_YESNO | ui::MB_ICONQUESTION);
  });
}

// This callback may be left unset, as may showBrowseMode, prepareSearch and checkCreditLimit. The
// other callbacks in Context are called without a test, and an empty std::function throws when
// called, so the form must supply them.
void SlipCommands::ReturnToInput() {
  if (c_.returnToInput)
    c_.returnToInput();
}

void SlipCommands::Browse(bool browsing) {
  if (c_.showBrowseMode)
    c_.showBrowseMode(browsing);
}

void SlipCommands::FocusFirstItem() {
  // The date of a slip the clerk may not change takes nothing: the keyboard waits on what the
  // slip lets the clerk do.
  if (c_.state.readOnly) {
    FocusReadOnly();
    return;
  }
  // The item is recorded before the focus moves; OnRefresh later reads 0 as a header position and
  // comes back here instead of to the grid.
  c_.state.currentItem = 0;
  // The date selected whole: a date typed replaces it.
  c_.controls.dateShip.SetFocus();
  c_.controls.dateShip.SetFocusPart(nuvclient::CNuvDateTimeCtrl::kPartWhole);
}

void SlipCommands::FocusReadOnly() {
  // No item takes input: no item's guidance stands.
  if (ui::CWnd* view = c_.doc.view())
    if (ui::CFrameWnd* frame = view->GetTopLevelFrame())
      frame->SetPaneText(0, "");
  // The first usable control in the order of ReadOnlyStops takes the keyboard; when none is usable
  // the focus stays where it is.
  if (ui::CWnd* stop = slipkit::FirstUsable(c_.controls.ReadOnlyStops()))
    stop->SetFocus();
}

// The item number and the grid cell are set together, so that state.currentItem agrees with the
// cell the clerk sees selected.
void SlipCommands::FocusLine(int32_t row) {
  c_.state.currentItem = kItemFirstLineCell;
  c_.controls.gridDetail.SetFocus();
  c_.controls.gridDetail.SetCurCell(0, "SCODE", row);
}

void SlipCommands::FocusLoadedSlip() {
  // This looks at the document's editMode and the approval, not at state.readOnly; FocusFirstItem
  // still tests readOnly itself, so either source can keep the keyboard off the date.
  if (c_.doc.editMode > 1 || c_.doc.slip().IsSlipApproved())
    FocusReadOnly();
  else
    FocusFirstItem();
}

// A line counts as a product line when its NSykdNSmsmOldID is not 0. Empty lines pass, and a
// product line whose code text is empty fails.
int32_t SlipCommands::CheckLineProductCodes(int32_t& row) const {
  const ShipmentSlipBlock& block = c_.doc.Slip();
  for (row = 0; row < ShipmentSlipBlock::kLines; ++row) {
    const ShipmentSlipLine& l = block.lines[row];
    if (l.NSykdNSmsmOldID != 0 && l.NSykdNSmsmScd.view().empty())
      return kMsgNoProductCode;
  }
  // The loop ends with row at kLines, one past the last line; -1 tells the caller that no row is
  // at fault.
  row = -1;
  return 0;
}

// Lines are tested from the top and the first failing test ends the search, so the order of the
// tests decides which message is shown. A line of zeros passes them all.
int32_t SlipCommands::CheckLineValues(int32_t& row) const {
  const com::Currency zero;
  // Zero and negative values fall together here. A quantity of -2 with an amount of -200 agrees, a
  // quantity of 2 with -200 does not, and a quantity of 0 agrees with a negative amount but not
  // with a positive one.
  const auto positive = [&](const com::Currency& v) { return v > zero; };
  const ShipmentSlipBlock& block = c_.doc.Slip();
  for (row = 0; row < ShipmentSlipBlock::kLines; ++row) {
    const ShipmentSlipLine& l = block.lines[row];
    const bool stocked = l.NSykdNSmsmZkbn == 0;
    if (l.NSykdIri < 0)
      return 5666;
    // A line with 12 in NSykdIri, 3 in NSykdHako and a quantity of -36 is refused, while the same
    // quantity passes when either count is 0.
    if (l.NSykdIri > 0 && l.NSykdHako > 0 && l.NSykdSuryo < zero)
      return 5667;
    if (stocked && l.NSykdTanka < zero)
      return 5668;
    if (stocked && l.NSykdGentan < zero)
      return 5669;
    if (stocked && l.NSykdMkbn == 0) {
      if (l.NSykdKingaku != zero && positive(l.NSykdSuryo) != positive(l.NSykdKingaku))
        return 5670;
      if (l.NSykdGenka != zero && positive(l.NSykdSuryo) != positive(l.NSykdGenka))
        return 5671;
    }
    // Where both sign tests above ran, they have already caught a mismatch, because the quantity
    // cannot agree with two values that differ. This test therefore matters for lines with a
    // nonzero NSykdZkbn or NSykdMkbn.
    if (l.NSykdKingaku != zero && l.NSykdGenka != zero &&
        positive(l.NSykdKingaku) != positive(l.NSykdGenka))
      return 1808;
    if (stocked && l.NSykdHyo2 < zero)
      return 5672;
  }
  row = -1;
  return 0;
}

// The sums are compared exactly, which works because Currency is a fixed-point type. With lines of
// 1000 and 500 and a skipped line of 300, NSykhKingaku1 must be 1500. The outside tax comes from
// the separate tax lines, the inside tax from the product lines.
bool SlipCommands::CheckSlipTotals() const {
  const ShipmentSlipBlock& block = c_.doc.Slip();
  com::Currency amounts, insideTax, outsideTax;
  for (const ShipmentSlipLine& l : block.lines) {
    if (l.NsykdSiji == kKeptLineInstruction)
      continue;
    amounts = amounts + l.NSykdKingaku;
    insideTax = insideTax + l.NSykdUchizei;
  }
  for (const ShipmentSlipLine& t : block.taxLines)
    outsideTax = outsideTax + t.NSykdSotozei;
  const ShipmentSlipHeader& h = block.header;
  return amounts == h.NSykhKingaku1 && outsideTax == h.NSykhKingaku2 &&
         insideTax == h.NSykhKingaku3;
}

// The lines' codes and values checked, the input on a refused line; the header's projects
// given to every product line.
bool SlipCommands::PrepareLines() {
  // Codes are checked over the whole slip before any value, so a missing code on the fifth line is
  // reported ahead of a bad price on the first.
  int32_t row = -1;
  if (const int32_t message = CheckLineProductCodes(row); message != 0) {
    Warn(message);
    FocusLine(row);
    return false;
  }
  if (const int32_t message = CheckLineValues(row); message != 0) {
    Warn(message);
    FocusLine(row);
    return false;
  }
  ShipmentSlipBlock& block = c_.doc.Slip();
  // One class in use is enough for both ids to be copied. The header's ids replace whatever the
  // product lines held, 0 included; lines without a product are left alone.
  const auto& classes = c_.doc.loads().projectClasses();
  if (classes[1].CodeLen > 0 || classes[2].CodeLen > 0)
    for (ShipmentSlipLine& l : block.lines)
      if (l.NSykdNSmsmOldID != 0) {
        l.NSykdPj2ID = block.header.NSykhPj2ID;
        l.NSykdPj3ID = block.header.NSykhPj3ID;
      }
  return true;
}

// The slip's totals agree with its lines; else what the clerk typed cannot be trusted: the
// stored slip comes back, a new one is emptied.
bool SlipCommands::TotalsAgree() {
  if (CheckSlipTotals())
    return true;
  CJ9460Doc& doc = c_.doc;
  doc.ShowMessageText(kBadTotals, ui::MB_OK | ui::MB_ICONINFORMATION);
  // A stored slip that cannot be read again falls through to the same emptying as a new one, so
  // the rejected input does not stay on the form.
  if (c_.state.storedSlip && doc.LoadSlipRecordsets(doc.Slip().header.NSykhID))
    c_.showLoadedSlip();
  else
    c_.resetForNewSlip();
  FocusFirstItem();
  return false;
}

void SlipCommands::OnRegister() {
  ui::CWaitCursor wait;
  CJ9460Doc& doc = c_.doc;
  FormState& s = c_.state;
  // The order counts: PrepareLines may change project ids and TotalsAgree may replace the whole
  // slip, so both run before the date is taken and the questions are asked. The frozen test stops
  // a second registration while the first one holds the form.
  if (s.readOnly || s.frozen || !PrepareLines() || !TotalsAgree())
    return;
  ShipmentSlipBlock& block = doc.Slip();
  // The date goes from the control into the header before the lines' dates are set and before the
  // service and the closed-period check look at the slip.
  block.header.NSykhYmd1 = c_.controls.dateShip.get_Date();
  doc.slip().SetAllLinesEndUriDate();
  const int32_t slipId = block.header.NSykhID;
  if (std::string text; !c_.services.CheckRegistrable(s.storedSlip, text)) {
    if (!text.empty())
      doc.ShowMessageText(text, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    FocusFirstItem();
    return;
  }
  if (!doc.ConfirmClosedPeriod(s.storedSlip || s.calledMode))
    return;
  if (c_.checkCreditLimit && !c_.checkCreditLimit())
    return;
  const bool registering =
      RegisterWithoutAsking() ||
      doc.ShowMessage(kMsgConfirmRegister, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
  if (!registering) {
    ReturnToInput();
    return;
  }
  if (s.storedSlip && doc.printEachTime == 1)
    doc.printAfterUpdate =
        doc.ShowMessage(kMsgPrintAfterUpdate, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
  // Frozen before the slip is queued, so nothing on the form can change once registration has
  // begun. Only a refusal known at once thaws it below.
  if (s.calledMode)
    FreezeForm(true);
  // A stored slip is updated at once: a refusal (the slip changed or deleted meanwhile) is said
  // while the slip is still on the form, which keeps the change, and the form moves on only past
  // a stored update.
  const bool now = c_.syncRegist() || s.storedSlip;
  // The result is judged only when now is true; for a queued registration a 0 is not taken as a
  // refusal, and the form goes on.
  const int32_t registered = doc.QueueRegistration(now);
  // Registered at once and refused: the document said why, the slip stays for the clerk.
  if (now && registered == 0) {
    if (s.calledMode)
      FreezeForm(false);
    return;
  }
  if (s.calledMode)
    return;
  if (!s.storedSlip) {
    c_.resetForNewSlip();
    FocusFirstItem();
    return;
  }
  // The id was read before registration, so paging starts from the slip just updated.
  PageOn(slipId);
}

// The flag and the controls change together: the flag stops OnRegister even when the command does
// not come from the disabled button.
void SlipCommands::FreezeForm(bool frozen) {
  FormControls& f = c_.controls;
  c_.state.frozen = frozen;
  for (ui::CWnd* control : std::initializer_list<ui::CWnd*>{
           &f.btnRegister, &f.btnReset, &f.btnCustomerRef, &f.btnEstimateRef, &f.btnOrderRef,
           &f.btnDirectDestRef, &f.btnStaffRef, &f.btnDeptRef, &f.btnProject2Ref, &f.btnProject3Ref,
           &f.btnMemoRef, &f.gridDetail, &f.comboTax, &f.dateShip})
    control->EnableWindow(!frozen);
  f.editTaxAmount.put_Enabled(!frozen);
}

// Continues from slipId in the direction last used: with navDirection_ 0 the previous slip is
// loaded, with 1 the next. After a deletion the form has just been emptied, so the stored state,
// browse mode and id are put back first.
void SlipCommands::PageOn(int32_t slipId) {
  CJ9460Doc& doc = c_.doc;
  c_.state.storedSlip = true;
  Browse(true);
  doc.Slip().header.NSykhID = slipId;
  // The slip left behind counts as unchanged: paging on asks nothing.
  doc.slip().SaveSlip();
  Page(navDirection_ == 0);
  // Page sets navEnded_ when the service returned a message; browsing then ends and the form is
  // made ready for a new slip.
  if (navEnded_)
    OnEndSearch();
}

void SlipCommands::OnDeleteSlip() {
  ui::CWaitCursor wait;
  CJ9460Doc& doc = c_.doc;
  FormState& s = c_.state;
  // One product line with a nonzero NSykdRuikei or NSykdRuikei2, or with either flag at 1, blocks
  // the deletion of the whole slip before any question is asked.
  for (const ShipmentSlipLine& l : doc.Slip().lines)
    if (l.NSykdNSmsmOldID != 0 &&
        (l.NSykdRuikei != com::Currency() || l.NSykdRuikei2 != com::Currency() ||
         l.NSykdSumiFlg == 1 || l.NSykdOtiFlg == 1)) {
      doc.ShowMessage(kMsgLineDrawnFrom, ui::MB_OK | ui::MB_ICONINFORMATION);
      return;
    }
  if (!doc.ConfirmClosedPeriod(s.storedSlip || s.calledMode))
    return;
  if (doc.ShowMessage(kMsgConfirmDelete, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
    return;
  // Kept now because the id is still needed for the host's notice or for PageOn after the slip has
  // been cleared.
  const int32_t slipId = doc.Slip().header.NSykhID;
  if (!c_.services.DeleteSlip()) {
    Warn(kMsgDeleteFailed);
    return;
  }
  if ((doc.editSlipLockId != 0 || doc.editOrderLockId != 0) && !doc.ReleaseEditLocks())
    Warn(kMsgLockNotReleased);
  // Cleared even when the release failed, so that later commands do not try the same locks again.
  doc.editSlipLockId = doc.editOrderLockId = 0;
  if (s.calledMode) {
    // The message is posted, not sent, so this handler returns before it is processed. The form is
    // neither emptied nor paged in called mode.
    ui::PostMessage(doc.view()->GetSafeHwnd(), kMsgQueueNotice, static_cast<ui::WPARAM>(slipId),
                    static_cast<ui::LPARAM>(slipId));
    return;
  }
  c_.resetForNewSlip();
  PageOn(slipId);
}

void SlipCommands::OnCopySlip() {
  FormState& s = c_.state;
  // Cleared first so that FocusFirstItem at the end goes to the date rather than to the read-only
  // stops.
  s.readOnly = false;
  s.storedSlip = false;
  Browse(false);
  c_.services.CopySlip();
  c_.showLoadedSlip();
  // The copy is a new slip: the form shows it as one, numbered when it is registered.
  s.storedSlip = false;
  s.editMode = 0;
  c_.controls.editSlipNo.SetWindowText("自 動  ");
  FocusFirstItem();
}

void SlipCommands::Page(bool previous) {
  ui::CWaitCursor wait;
  CJ9460Doc& doc = c_.doc;
  FormState& s = c_.state;
  // A stored slip is compared with its saved copy, while a new slip counts as typed once it has a
  // used line. Header input alone on a new slip is dropped without a question.
  const bool typed = s.storedSlip ? doc.IsModified() : doc.slip().usedLineCount() > 0;
  if (typed && !AskDropInput())
    return;
  navEnded_ = false;
  int32_t message = 0;
  const bool loaded = previous ? c_.services.LoadPrevSlip(s.storedSlip, message)
                               : c_.services.LoadNextSlip(s.storedSlip, message);
  // A message and a loaded slip are independent results: the message is shown and marks the end
  // even when a slip was loaded as well.
  if (message != 0) {
    Warn(message);
    navEnded_ = true;
  }
  if (!loaded)
    return;
  // Recorded only after a successful load, so a failed step does not turn the direction PageOn
  // will use.
  navDirection_ = previous ? 0 : 1;
  // Tests the old state, so it must come before storedSlip is set below; browse mode is switched
  // on only when coming from a new slip.
  if (!s.storedSlip)
    Browse(true);
  c_.showLoadedSlip();
  s.storedSlip = true;
  FocusLoadedSlip();
}

void SlipCommands::OnSearchSlip() {
  CJ9460Doc& doc = c_.doc;
  // While browsing, the same command ends the browsing, without the question that
  // OnEndSearchButton asks.
  if (c_.state.storedSlip) {
    OnEndSearch();
    return;
  }
  if (doc.slip().usedLineCount() > 0 && !AskDropInput())
    return;
  CSearchDlg dialog;
  ShipmentSearchCondition start = searchCondition_;
  // Only the copy gets the newest id as its starting point. searchCondition_ changes in
  // LoadFoundSlip, so a cancelled dialog leaves the last conditions in place.
  start.slipId = SlipNavigation::kNewestSlipId;
  dialog.SetCondition(start);
  dialog.m_refDate = c_.controls.dateShip.get_Date();
  if (c_.prepareSearch)
    c_.prepareSearch(dialog);
  if (dialog.DoModal() != ui::IDOK)
    return;
  if (LoadFoundSlip(dialog.condition()))
    FocusLoadedSlip();
  else
    FocusFirstItem();
}

bool SlipCommands::LoadFoundSlip(const ShipmentSearchCondition& condition) {
  ui::CWaitCursor wait;
  CJ9460Doc& doc = c_.doc;
  if ((doc.editSlipLockId != 0 || doc.editOrderLockId != 0) && !doc.ReleaseEditLocks())
    Warn(kMsgLockNotReleased);
  doc.editSlipLockId = doc.editOrderLockId = 0;
  try {
    const ado::RecordsetPtr rows = database::SchemaCatalogue::Instance().EmptyRecordset("NSykhID");
    doc.navigation().BuildSearchCondition(*rows, condition);
    rows->MoveFirst();
    // Stepping back from the starting id in the condition gives the newest match; 0 means that
    // none was found.
    const int32_t id = fronts::PrevSlipId(*rows);
    // Stored before the result is tested, so the next dialog opens with these conditions even when
    // they found nothing.
    searchCondition_ = condition;
    if (id == 0) {
      Warn(kMsgNothingFound);
      return false;
    }
    // The id is taken out before the unlock, so a failed unlock is not repeated. Its error is
    // caught here and only warned about, and the found slip is still loaded.
    if (const int32_t lock = std::exchange(doc.orderLockId, 0); lock != 0) {
      try {
        fronts::UnlockSlipRecords(0, lock);
      } catch (const com::ComError&) {
        Warn(kMsgLockNotReleased);
      }
    }
    if (!doc.LoadSlipRecordsets(id))
      return false;
    // Must follow the load and come before the caller's FocusLoadedSlip, which reads the
    // document's editMode.
    doc.DetermineEditMode();
    // The steps from the found slip keep the search's conditions.
    doc.navigation().MarkSearched();
    navDirection_ = 0;
    Browse(true);
    c_.showLoadedSlip();
    c_.state.storedSlip = true;
    return true;
  } catch (const com::ComError& error) {
    doc.ShowComError(error);
  }
  return false;
}

void SlipCommands::OnEndSearchButton() {
  if (c_.state.storedSlip && !c_.state.readOnly && c_.doc.IsModified() && !AskDropInput()) {
    ReturnToInput();
    return;
  }
  OnEndSearch();
}

void SlipCommands::OnEndSearch() {
  CJ9460Doc& doc = c_.doc;
  if ((doc.editSlipLockId != 0 || doc.editOrderLockId != 0) && !doc.ReleaseEditLocks())
    doc.ShowMessage(kMsgLockNotReleased, ui::MB_OK);
  doc.editSlipLockId = doc.editOrderLockId = 0;
  // The stored and read-only states are dropped before the form is emptied; otherwise
  // FocusFirstItem would pass over the date.
  c_.state.storedSlip = false;
  c_.state.readOnly = false;
  c_.state.editMode = 0;
  doc.editMode = 0;
  Browse(false);
  c_.controls.gridDetail.SelectRange(-1, -1, 0, 0);
  c_.resetForNewSlip();
  FocusFirstItem();
}

void SlipCommands::OnRefresh() {
  ui::CWaitCursor wait;
  CJ9460Doc& doc = c_.doc;
  // The item, row and column are read before the reload, because redrawing the form may move them.
  // From item 40 on row 3 the clerk returns to the same column and row; from item 6 the focus goes
  // to the first item.
  const int32_t item = c_.state.currentItem;
  int32_t row = 0;
  std::string key = "SCODE";
  if (item >= 15) {
    int32_t area = 0;
    key = c_.controls.gridDetail.GetCurCell(&row, &area);
    if (row < 0) {
      row = 0;
      key = "SCODE";
    }
    if (key.empty())
      key = "SCODE";
  }
  if (doc.Slip().header.NSykhLink1OldID != 0) {
    const int32_t top = c_.controls.gridDetail.get_TopRow();
    // Kept across showLoadedSlip so that a refreshed new slip is not taken for a stored one.
    const bool stored = c_.state.storedSlip;
    if (doc.ReloadSlip()) {
      c_.showLoadedSlip();
      c_.state.storedSlip = stored;
    }
    c_.controls.gridDetail.put_TopRow(top);
  }
  if (item > 14) {
    c_.controls.gridDetail.SetFocus();
    c_.controls.gridDetail.SetCurCell(0, key, row);
  } else {
    FocusFirstItem();
  }
}

void SlipCommands::OnReset() {
  CJ9460Doc& doc = c_.doc;
  FormState& s = c_.state;
  const bool typed = doc.IsModified();
  if (!s.readOnly && typed && !AskDropInput()) {
    ReturnToInput();
    return;
  }
  // In called mode the slip is neither reloaded nor emptied; the host is told that the screen may
  // close.
  if (s.calledMode) {
    c_.postMayClose();
    return;
  }
  if (s.storedSlip) {
    ui::CWaitCursor wait;
    if (doc.LoadSlipRecordsets(doc.Slip().header.NSykhID))
      c_.showLoadedSlip();
    // Read again, the slip may have been approved or taken meanwhile.
    FocusLoadedSlip();
    return;
  }
  c_.resetForNewSlip();
  FocusFirstItem();
}

void SlipCommands::OnCopyPrevDetails() {
  ui::CWaitCursor wait;
  CJ9460Doc& doc = c_.doc;
  int32_t message = 0;
  const bool copied = c_.services.CopyPrevSlipDetails(message);
  // The message may accompany a successful copy, so it is shown before the result decides whether
  // to go on.
  if (message != 0)
    Warn(message);
  if (!copied)
    return;
  const bool stored = c_.state.storedSlip;
  const int32_t top = c_.controls.gridDetail.get_TopRow();
  // The copied lines priced as the masters stand today.
  if (doc.Slip().header.NSykhLink1OldID != 0)
    doc.ReloadSlip();
  c_.showLoadedSlip();
  c_.state.storedSlip = stored;
  c_.controls.gridDetail.put_TopRow(top);
  FocusLine(0);
}

}  // namespace j9460
