/*
 * Exchanges records with the host frame, which is looked up anew for each message; while there is
 * none, nothing is sent. TakeCaller keeps the calling program's id and value, and FillResult puts
 * them back into the record that SendResult sends. PostMayClose raises a flag that
 * TakeClosingItself reads and lowers.
 */
#include "client/shipment/HostLink.h"

#include <algorithm>

#include "client/slipkit/ContextMenu.h"
#include "platform/ui/Wnd.h"

namespace j9460 {

bool HostLink::TakeCaller(const ui::HostCallerRecord* record) {
  if (record == nullptr)
    return false;
  const std::u16string_view text = ui::FieldText(record->programId, std::size(record->programId));
  if (text.size() > kMaxCallerLength)
    return false;
  caller_ = std::u16string(text);
  callerValue_ = record->value;
  return true;
}

ui::LRESULT HostLink::ShowContextMenu(const ui::CPoint& screenPoint) const {
  ui::CWnd* host = host_ ? host_() : nullptr;
  if (host == nullptr)
    return 0;
  ui::HostMenuRecord record = slipkit::SlipContextMenu();
  ui::CPoint point = screenPoint;
  return host->SendMessage(ui::kMsgContextMenu, reinterpret_cast<ui::WPARAM>(&record),
                           reinterpret_cast<ui::LPARAM>(&point));
}

void HostLink::FillResult(ui::HostSlipRecord& record, const int32_t (&values)[2]) const {
  // The record is emptied first, so the at most 15 characters copied below leave a zero at the end
  // of the 16.
  record = ui::HostSlipRecord{};
  record.kind = ui::HostSlipRecord::kSlipResult;
  const size_t n = std::min(caller_.size(), kMaxCallerLength);
  std::copy_n(caller_.begin(), n, record.programId);
  record.callerValue = callerValue_;
  std::copy(std::begin(kProgramId), std::end(kProgramId), record.ownProgramId);
  record.hostValue = hostValue_;
  record.requestKind = 7;
  record.values = values;
}

void HostLink::SendResult(ui::WPARAM wParam, ui::LPARAM lParam) const {
  ui::CWnd* host = host_ ? host_() : nullptr;
  if (host == nullptr)
    return;
  const int32_t values[2] = {static_cast<int32_t>(lParam), static_cast<int32_t>(wParam)};
  ui::HostSlipRecord record;
  FillResult(record, values);
  // The record and its values live on this stack, so the message is sent, not posted: the host
  // must read them before the call returns.
  host->SendMessage(ui::kMsgSlipRecord, reinterpret_cast<ui::WPARAM>(&record), 0);
}

void HostLink::PostMayClose() {
  closingItself_ = true;
  if (ui::CWnd* host = host_ ? host_() : nullptr)
    host->PostMessage(ui::kMsgMayClose, reinterpret_cast<ui::WPARAM>(kProgramId), hostValue_);
}

}  // namespace j9460
