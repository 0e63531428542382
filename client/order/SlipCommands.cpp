#include "client/order/SlipCommands.h"

#include "client/order/J5240Doc.h"
#include "client/order/OrderServer.h"
#include "client/order/ViewState.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Messages.h"
#include "platform/ui/UserProfile.h"

namespace j5240 {

void SlipCommands::OnApprove() {
  CJ5240Doc& doc = c_.doc;
  const bool approved = doc.slip().IsApprovedSlip() == 1;
  const OrderSlipHeader& header = doc.working().header;
  const int32_t id = header.NJuchID;
  const auto callServer = [&](bool approve) {
    try {
      ui::CWaitCursor wait;
      const com::HRESULT hr =
          OrderServer::Approve(doc.caller(), id, com::Variant::Date(header.NJuchUpdateTime),
                               ui::UserProfile::LoginUserId(), approve);
      if (hr != com::S_OK)
        return;
      c_.reloadSlip(id);
      // An approved slip may not change: the keyboard waits on the end of the search. One
      // whose approval was withdrawn is typed on from its date.
      if (c_.focusAfterLoad)
        c_.focusAfterLoad(approve);
    } catch (const com::ComError& error) {
      doc.ShowComError(error);
    }
  };
  if (approved) {
    callServer(false);
    return;
  }
  // Out of the item being typed first: the form then reads it whole, and its editor, hidden
  // once the slip is shown again, keeps no keyboard.
  if (c_.focusRegisterButton)
    c_.focusRegisterButton();
  if (!c_.commitAndCheck())
    return;
  // A slip the server has not seen as it is now is registered first; the worker approves it.
  if (doc.editState() == kEditNew || doc.IsModified() != 0) {
    doc.SetApproveOnRegistration(true);
    c_.registerSlip();
    doc.SetApproveOnRegistration(false);
    return;
  }
  callServer(true);
}

int SlipCommands::OnDeleteSlip() {
  CJ5240Doc& doc = c_.doc;
  const bool orderReceived = c_.state.orderReceived;
  ui::CWaitCursor wait;
  for (const OrderSlipLine& line : doc.working().lines) {
    com::Currency processed = line.NJucdRuikei;
    if (orderReceived)
      processed += line.NJucdHaraiRuikei;
    if (processed != com::Currency() || line.NJucdSumiFlg == 1) {
      doc.ShowMessage(orderReceived ? kLineCarriedOrder : kLineCarriedPurchase,
                      slipkit::kWarningBox);
      return 0;
    }
  }
  if (doc.ShowMessage(kDeleteQuestion, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
    return 0;
  const int32_t id = doc.working().header.NJuchID;
  if (doc.DeleteSlip() == 0) {
    doc.ShowMessage(kDeleteFailed, slipkit::kWarningBox);
    return 0;
  }
  // The slip is gone whatever the lock's answer: a lock left over is said, not undone.
  if (doc.heldRecordLock() != 0 && !doc.ReleaseHeldRecordLock())
    doc.ShowMessage(kMsgLockNotReleased, slipkit::kWarningBox);
  // The host that handed the slip over hears of it and closes the screen.
  if (c_.state.slipHandedOver) {
    doc.PostRegistrationDone(id);
    return 1;
  }
  doc.ClearSlip();
  c_.resetForNewSlip();
  if (c_.moveOnFrom)
    c_.moveOnFrom(id);
  return 1;
}

}  // namespace j5240
