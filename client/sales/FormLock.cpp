/*
 * Turns a slip's state into status texts and switches the form's controls between locked, open and
 * frozen. SetFormLocked is the two-way switch: it records the lock in the shared FormFlags, then
 * brings buttons, arrival date, grid and status pane into line with it. The freeze for
 * registration and the way out only go one way, and SetFormLocked does not clear the busy flag the
 * freeze sets. The pane functions do nothing while the form has no top-level frame.
 */
#include "client/sales/FormLock.h"

#include "client/common/NuvTbl2.h"
#include "client/sales/FormFlags.h"
#include "client/sales/ScreenConstants.h"
#include "client/slipkit/SlipStateTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Frame.h"

namespace j6360 {
namespace {

constexpr int32_t kLockedGrid = 325;
constexpr int32_t kOpenGrid = 357;

void Enable(ui::CWnd& form, int32_t id, bool on) {
  if (ui::CWnd* control = form.GetDlgItem(id))
    control->EnableWindow(on);
}

}  // namespace

// A past state of 1 to 3 returns before the edit state is looked at: past 2 with edit state 9
// gives the 仕訳締切日 text, not the approved one.
std::string SlipStatusText(int16_t past, int16_t editState) {
  switch (past) {
    case 1:
      return "過去データは訂正できません　";
    case 2:
      return "仕訳締切日以前の伝票です　";
    case 3:
      return "伝票締切日以前の伝票です　";
    default:
      break;
  }
  using namespace slipkit;
  static constexpr std::string_view kTexts[] = {{},           {},           kHeldByAnotherText,
                                                kChangedText, kClearedText, kAccountApprovedText,
                                                kNoRightText, kNoRightText, kOtherProgramText,
                                                kApprovedText};
  return std::string(SlipStateText(kTexts, editState));
}

std::string BillingStateText(int16_t state) {
  static constexpr const char* kTexts[] = {"未請求", "請求済み", "請求後更新", "請求後削除",
                                           "請求対象外"};
  // The range check keeps the index inside the five texts; -1 or 5 gives an empty text.
  return state >= 0 && state <= 4 ? kTexts[state] : std::string();
}

void FormLock::ShowStatus(const std::string& text) {
  // Kept even when there is no frame, so statusText() still answers.
  status_ = text;
  if (ui::CFrameWnd* frame = form_.GetTopLevelFrame())
    frame->SetPaneText(1, text);
}

void FormLock::CreateStatusPanes() {
  // Each pane as wide as its longest text.
  if (ui::CFrameWnd* frame = form_.GetTopLevelFrame())
    frame->CreateStatusBar({"", SlipStatusText(1, 0), BillingStateText(2)});
}

void FormLock::ShowBillingState(int16_t state) {
  if (ui::CFrameWnd* frame = form_.GetTopLevelFrame())
    frame->SetPaneText(2, BillingStateText(state));
}

void FormLock::ShowArrivalReadOnly() {
  Enable(form_, 19105, false);
  Enable(form_, 19013, false);
}

void FormLock::SetFormLocked(bool lock, const std::string& status, bool arrivalEditable) {
  flags_.formLocked = lock;
  for (const int32_t id : kHeaderReferenceButtons)
    Enable(form_, id, !lock);
  Enable(form_, 19021, !lock);
  // Locking a slip that came from a shipment leaves 19041 as it was, while unlocking enables it in
  // either case.
  if (!lock || !flags_.fromShipment)
    Enable(form_, 19041, !lock);
  Enable(form_, 19007, !lock);
  Enable(form_, 19009, !lock);
  if (lock) {
    Enable(form_, 19108, false);
    // The text is lost here: unlocking neither restores it nor enables 19080 and 19108 again.
    form_.SetDlgItemText(19080, "");
    Enable(form_, 19080, false);
    ShowArrivalReadOnly();
    grid_.SetAreaAttr(0, com::Variant(kLockedGrid));
    ShowStatus(status);
    return;
  }
  if (arrivalEditable) {
    Enable(form_, 19105, true);
    auto* box = dynamic_cast<ui::CButton*>(form_.GetDlgItem(19105));
    // 19013 follows the check box 19105, so it stays disabled while the box is unchecked or
    // missing.
    Enable(form_, 19013, box != nullptr && box->GetCheck() == ui::BST_CHECKED);
  } else {
    ShowArrivalReadOnly();
  }
  grid_.SetAreaAttr(0, com::Variant(kOpenGrid));
  ShowStatus("");
}

void FormLock::FreezeForRegistration() {
  flags_.busy = true;
  for (const int32_t id : {19041, 19021, 19032, 19052, 19070, 19067, 19028, 19036, 19014, 19000,
                           19080, 19007, 19009, 19035, 19039, 19108})
    Enable(form_, id, false);
  ShowArrivalReadOnly();
}

void FormLock::OfferOnlyTheWayOut() {
  // Nothing typed is left to lose: the reset asks nothing before it closes the screen.
  flags_.formLocked = true;
  ui::CWnd* reset = form_.GetDlgItem(19041);
  if (reset == nullptr)
    return;
  // Enabled before it gets the focus, because a disabled window cannot take the keyboard.
  reset->EnableWindow(true);
  reset->SetFocus();
  // No item takes input: no item's hint stands.
  if (ui::CFrameWnd* frame = form_.GetTopLevelFrame())
    frame->SetPaneText(0, "");
}

}  // namespace j6360
