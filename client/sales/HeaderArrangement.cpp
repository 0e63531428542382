/*
 * Prepares the surroundings of a slip's header when one is shown or started: link fields, billing
 * state, approval flags and the first input item. It reads the document's working header and hands
 * the display to the editors, the form lock and the navigation. New slips and start-up share one
 * last step that enters the slip class or fills it in and moves on.
 */
#include "client/sales/HeaderArrangement.h"

#include <string>

#include "client/sales/FormFlags.h"
#include "client/sales/FormLock.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "platform/com/HResult.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/UserProfile.h"

namespace j6360 {

void HeaderArrangement::ArrangeLinkFields() {
  const SalesSlipHeader& h = s_.doc.working().header;
  const struct {
    int32_t item, id, number;
  } links[] = {{kItemEstimate, h.NDfhNMithID, h.NDfhNMithDenno},
               {kItemOrder, h.NDfhNJuchID, h.NDfhNJuchDenno},
               {kItemShipment, h.NDfhNSykhID, h.NDfhNSykhDenno}};
  int linked = 0;
  for (const auto& link : links)
    linked += link.id > 0 ? 1 : 0;
  // Each ArrangeLink call hides the other two fields, so two calls here would leave both linked
  // fields hidden.
  if (linked > 1)
    return;
  for (const auto& link : links) {
    if (linked == 0)
      s_.editors.ArrangeLink(link.item, "");
    else if (link.id > 0)
      s_.editors.ArrangeLink(link.item, std::to_string(link.number > 0 ? link.number : link.id));
  }
}

void HeaderArrangement::ShowBillingState(int16_t state) {
  billingState_ = BillingStateText(state);
  c_.formLock->ShowBillingState(state);
}

void HeaderArrangement::NoteShownSlip() {
  CJ6360Doc& doc = s_.doc;
  const SalesSlipHeader& h = doc.working().header;
  FormFlags& flags = c_.flags;
  if (c_.rightApprove) {
    try {
      flags.rightApproveSlip =
          doc.HasApprovalRight(ui::UserProfile::LoginUserId(), h.NDfhCheckUserID.Utf8());
    } catch (const com::ComError& error) {
      // A failed query counts as having no right, and the slip is still shown.
      flags.rightApproveSlip = false;
      doc.ReportComError(error);
    }
  }
  // Only the answer 1 counts as approved; any other state of a linked slip does not.
  doc.NoteSourceApproved(doc.CheckOrderSlipState(h.NDfhNJuchID) == 1,
                         doc.CheckShipmentSlipState(h.NDfhNSykhID) == 1);
  ShowBillingState(h.NDfhRequestFlg);
}

void HeaderArrangement::StartNewSlip() {
  if (s_.setArrivalDate)
    s_.setArrivalDate(0, false);
  ArrangeLinkFields();
  ShowBillingState(0);
  EnterFirstItem();
}

void HeaderArrangement::OnStartPosition() {
  s_.order.curItem = kItemSlipClass;
  EnterFirstItem();
  // Codes of unknown length cannot be typed or looked up: the screen cannot be used.
  const CodeFormats& f = s_.editors.formats;
  // One missing length is enough to close the screen.
  if (f.custCodeLen == 0 || f.productCodeLen == 0 || f.empCodeLen == 0) {
    s_.doc.ShowMessage(1514, ui::MB_OK | ui::MB_ICONINFORMATION);
    c_.askHostToClose();
  }
}

// The slip class is entered; a class the clerk does not type is the company's default, taken
// as if typed, and the input moves on.
void HeaderArrangement::EnterFirstItem() {
  InputOrder& order = s_.order;
  order.curItem = kItemSlipClass;
  if (s_.order.IsSet(kItemSlipClass) || c_.flags.fromShipment) {
    nav_.EnterHeaderField();
    return;
  }
  c_.form.SetDlgItemText(19100, std::to_string(s_.defaultDenku));
  nav_.EnterHeaderField();
  nav_.LeaveSlipClass();
  nav_.MoveHeaderItem(1);
}

}  // namespace j6360
