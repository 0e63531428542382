/*
 * Commands here settle whether the current slip may be left, have the document load, copy or clear
 * one, and then redraw the form through the context's callbacks. storedSlipShown_ is the state
 * they share: it picks what counts as typed input, where paging starts and whether a reset rereads
 * or empties. ShowLoaded reads this flag and the edit state, so both must be settled before it is
 * called.
 */
#include "client/order/SlipBrowsing.h"

#include "client/order/J5240Doc.h"
#include "client/order/OrderRecordsets.h"
#include "client/order/OrderServer.h"
#include "client/order/SearchConditionDlg.h"
#include "client/slipkit/DropInputQuestion.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Wnd.h"

namespace j5240 {

void SlipBrowsing::BindCommands(const std::function<void(ui::UINT, std::function<void()>)>& bind) {
  bind(kCmdPrevSlip, [this] { OnPrevSlip(); });
  bind(kCmdNextSlip, [this] { OnNextSlip(); });
  bind(kCmdRefresh, [this] { OnRefresh(); });
  bind(kCmdCopySlip, [this] { OnCopySlip(); });
  bind(kCmdFindSlip, [this] { OnSlipSearch(); });
  bind(kCmdReset, [this] { OnReset(); });
}

int32_t SlipBrowsing::Warn(int32_t message) const {
  return c_.doc.ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

// Edit states are compared by their order: kEditHeldElsewhere and everything above it lock the
// slip, so the place given to a new state matters.
bool SlipBrowsing::locked() const {
  return c_.doc.editState() >= kEditHeldElsewhere || c_.doc.slip().IsApprovedSlip() == 1;
}

// A stored slip asks once the document is modified; a new slip asks once a line is used, so one
// with only header items filled is dropped without a question.
bool SlipBrowsing::MayLeave() const {
  const bool typed =
      storedSlipShown_ ? c_.doc.IsModified() == 1 : c_.doc.slip().CountUsedLines() > 0;
  return slipkit::MayDropInput(typed, [this](int32_t message) {
    return c_.doc.ShowMessage(message, ui::MB_YESNO | ui::MB_ICONQUESTION);
  });
}

void SlipBrowsing::ReleaseLock(bool okOnly) {
  if (c_.doc.heldRecordLock() != 0 && !c_.doc.ReleaseHeldRecordLock())
    c_.doc.ShowMessage(kMsgLockNotReleased,
                       okOnly ? ui::MB_OK : ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

void SlipBrowsing::ShowLoaded() {
  c_.showLoadedSlip(storedSlipShown_ || locked());
}

void SlipBrowsing::Browse(bool previous) {
  ui::CWaitCursor wait;
  if (!MayLeave())
    return;
  int32_t message = 0;
  // The argument is 1 when paging starts from a stored slip, 0 from a new one. A slip can load and
  // still bring a message, so the message is shown before the result is tested.
  const int loaded = previous ? c_.doc.LoadPrevSlip(storedSlipShown_ ? 1 : 0, message)
                              : c_.doc.LoadNextSlip(storedSlipShown_ ? 1 : 0, message);
  if (message != 0)
    Warn(message);
  if (loaded == 0)
    return;
  // Switched only after a successful load, so paging that finds nothing leaves a new slip and its
  // controls as they were.
  if (!storedSlipShown_) {
    c_.showStoredSlipControls(true);
    storedSlipShown_ = true;
  }
  lastDirection_ = previous ? 0 : 1;
  ShowLoaded();
  c_.focusAfterLoad(true);
}

void SlipBrowsing::MoveToNeighbour(int32_t id, const std::string& done) {
  ui::CWaitCursor wait;
  if (!storedSlipShown_) {
    c_.showStoredSlipControls(true);
    storedSlipShown_ = true;
  }
  // The slip left counts as unchanged: the move asks nothing about it.
  c_.doc.working().header.NJuchID = id;
  c_.doc.slip().SaveSlip();
  const bool previous = lastDirection_ == 0;
  int32_t message = 0;
  // Direction 0 goes to the previous slip, 1 to the next; the member starts at 0, so without any
  // paging the move goes to the previous one.
  const int loaded = previous ? c_.doc.LoadPrevSlip(1, message) : c_.doc.LoadNextSlip(1, message);
  if (message != 0 && !done.empty())
    c_.doc.ShowMessageText(done + "\r\n" + CJ5240Doc::GetMessageText(message),
                           ui::MB_OK | ui::MB_ICONEXCLAMATION);
  else if (message != 0)
    Warn(message);
  // Nothing beside it: the search ends. A slip read with only a lock message stays shown.
  if (loaded == 0) {
    OnEndSearch();
    c_.focusAfterLoad(false);
    return;
  }
  ShowLoaded();
  c_.focusAfterLoad(true);
  if (message == 0 && !done.empty() && c_.showNotice)
    c_.showNotice(done);
}

void SlipBrowsing::OnRefresh() {
  ui::CWaitCursor wait;
  c_.commitInput();
  int32_t message = 0;
  if (c_.doc.masters().CreateMasterAccess(message) == 0) {
    if (message != 0)
      Warn(message);
    c_.askHostToClose();
    return;
  }
  if (c_.reloadSettings)
    c_.reloadSettings();
  if (c_.doc.working().header.NJuchLink1OldID != 0 && c_.doc.RefreshFromMasters() == 1)
    ShowLoaded();
}

void SlipBrowsing::OnCopySlip() {
  c_.commitInput();
  // No question is needed because the content stays on the form; the item being typed was
  // committed first so that the copy includes it.
  storedSlipShown_ = false;
  c_.showStoredSlipControls(false);
  c_.doc.CopySlip();
  c_.showCopiedSlip();
  c_.focusAfterLoad(false);
}

bool SlipBrowsing::RunSearchDialog(SlipSearchCondition& condition) {
  if (runSearchDialog)
    return runSearchDialog(condition);
  CSearchDlg dialog(c_.doc.IsOrderReceivedMode() == 1, c_.doc.mode().programIdUtf8(),
                    c_.doc.caption());
  dialog.SetProgramId(c_.doc.mode().programIdUtf8());
  SlipSearchCondition start = searchConditions_;
  // The dialog opens with the last search's conditions and takes only the slip id from the caller.
  // A cancel leaves `condition` unchanged.
  start.slipId = condition.slipId;
  dialog.SetCondition(start);
  dialog.m_refDate = c_.slipDate ? c_.slipDate() : 0;
  if (dialog.DoModal() != ui::IDOK)
    return false;
  condition = dialog.condition();
  return true;
}

void SlipBrowsing::OnSlipSearch() {
  if (storedSlipShown_) {
    OnEndSearch();
    return;
  }
  if (c_.doc.slip().CountUsedLines() > 0 && !MayLeave())
    return;
  SlipSearchCondition condition = searchConditions_;
  try {
    // With a last id of 500 the search gets 501, one past the newest slip, so that 500 itself can
    // still be found.
    condition.slipId = OrderServer::LastId({c_.doc.slipKind(), c_.doc.mode().programIdUtf8()}) + 1;
  } catch (const com::ComError& error) {
    c_.doc.ShowComError(error);
    return;
  }
  if (!RunSearchDialog(condition))
    return;
  if (LoadSearchResult(condition) == 1)
    c_.focusAfterLoad(true);
}

int SlipBrowsing::LoadSearchResult(const SlipSearchCondition& condition) {
  ui::CWaitCursor wait;
  ReleaseLock(false);
  try {
    const int32_t id = c_.doc.FindNeighbourSlip(condition, true);
    c_.doc.lastSearch() = condition;
    // Remembered before the result is tested, so even a search that finds nothing fills the next
    // dialog with its conditions.
    searchConditions_ = condition;
    if (id == 0) {
      Warn(kMsgNothingFound);
      return 0;
    }
    if (c_.doc.LoadSlipRecordsets(id) != 1)
      return 0;
    c_.doc.ComputeEditState();
    c_.showStoredSlipControls(true);
    storedSlipShown_ = true;
    lastDirection_ = 0;
    c_.doc.ClearConditionSet();
    ShowLoaded();
    return 1;
  } catch (const com::ComError& error) {
    c_.doc.ShowComError(error);
    return 0;
  }
}

void SlipBrowsing::OnEndSearch() {
  if (c_.clearStatus)
    c_.clearStatus();
  ReleaseLock(true);
  storedSlipShown_ = false;
  c_.showStoredSlipControls(false);
  c_.doc.ClearSlip();
  c_.resetForNewSlip();
}

void SlipBrowsing::OnReset() {
  c_.commitInput();
  if (!MayLeave()) {
    c_.returnToItem();
    return;
  }
  // Must come before the stored-slip test: a slip opened by the host also sets storedSlipShown_
  // and would otherwise be reread instead of closed.
  if (openedByHost_) {
    c_.askHostToClose();
    return;
  }
  if (storedSlipShown_) {
    ui::CWaitCursor wait;
    c_.doc.LoadSlipRecordsets(c_.doc.working().header.NJuchID);
    ShowLoaded();
    c_.focusAfterLoad(false);
    return;
  }
  c_.doc.ClearSlip();
  c_.resetForNewSlip();
}

int SlipBrowsing::OnOpenSlipRequest(const ui::HostCallerRecord* caller,
                                    const ui::HostRequestRecord* request) {
  ui::CWaitCursor wait;
  // The caller's id must fit its field whole: a longer one would be cut into another program's.
  const std::u16string_view id =
      caller == nullptr ? std::u16string_view() : ui::FieldText(caller->programId, 16);
  // An id as long as the field is refused too, and then no load is tried. A null caller is
  // accepted and leaves an empty id and value 0.
  const bool fits = caller == nullptr || id.size() < std::size(caller->programId);
  const int32_t slipId = request != nullptr && request->values != nullptr ? request->values[0] : 0;
  if (!fits || c_.doc.LoadSlipRecordsets(slipId) != 1) {
    Warn(kMsgSlipNotRead);
    c_.askHostToClose();
    return 0;
  }
  hostCaller_ = std::u16string(id);
  hostValue_ = caller != nullptr ? caller->value : 0;
  openedByHost_ = true;
  storedSlipShown_ = true;
  c_.doc.ComputeEditState();
  ShowLoaded();
  // The slip came from the host, so there is no search to end and the button stays hidden although
  // storedSlipShown_ is true.
  c_.showStoredSlipControls(false);
  c_.focusAfterLoad(true);
  return 1;
}

}  // namespace j5240
