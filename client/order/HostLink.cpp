/*
 * Tells the top-level frame above the form about the screen through window messages, and does
 * nothing when there is no such frame. The menu and the slip record are sent, so the locals they
 * point to stay alive until the host has answered; the close request is posted and handled later.
 */
#include "client/order/HostLink.h"

#include "client/order/ViewState.h"
#include "client/slipkit/ContextMenu.h"
#include "platform/com/Text.h"
#include "platform/ui/Frame.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Wnd.h"

namespace j5240 {

ui::LRESULT HostLink::ShowContextMenu() {
  ui::CWnd* host = form_.GetTopLevelFrame();
  if (host == nullptr)
    return 0;
  ui::HostMenuRecord record = slipkit::SlipContextMenu();
  ui::CPoint point;
  ui::GetCursorPos(&point);
  return host->SendMessage(ui::kMsgContextMenu, reinterpret_cast<ui::WPARAM>(&record),
                           reinterpret_cast<ui::LPARAM>(&point));
}

void HostLink::ReportSlip(int32_t slipId) {
  if (!s_.slipHandedOver)
    return;
  ui::CWnd* host = form_.GetTopLevelFrame();
  if (host == nullptr)
    return;
  const int32_t ids[2] = {slipId, slipId};
  ui::HostSlipRecord record{};
  record.kind = ui::HostSlipRecord::kSlipResult;
  ui::CopyToField(record.programId, com::text::FromUtf16(s_.callerId));
  record.callerValue = s_.callerValue;
  ui::CopyToField(record.ownProgramId, com::text::FromUtf16(screenId_));
  record.hostValue = s_.hostTag;
  record.requestKind = 7;
  record.values = ids;
  // SendMessage returns only after the host has handled the record, so the close request posted
  // below cannot overtake it.
  host->SendMessage(ui::kMsgSlipRecord, reinterpret_cast<ui::WPARAM>(&record), 0);
  AskToClose();
}

void HostLink::AskToClose() {
  if (ui::CWnd* host = form_.GetTopLevelFrame())
    host->PostMessage(ui::kMsgMayClose, reinterpret_cast<ui::WPARAM>(screenId_.c_str()),
                      static_cast<ui::LPARAM>(s_.hostTag));
}

}  // namespace j5240
