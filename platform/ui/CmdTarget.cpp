/*
 * Keeps an object's command handlers and uses them to run a command, update its state or tell
 * whether a handler exists. Registrations fill three maps; OnCmdMsg ends in DispatchOwnCommand,
 * which looks the id up in them. QueryCommandState builds a menu item's state on top of this by
 * sending an update and, where that leaves the enabled state open, a probe.
 */
#include "platform/ui/CmdTarget.h"

namespace ui {

void CCmdTarget::OnCommand(UINT id, std::function<void()> handler) {
  commands_[{CN_COMMAND, id}] = std::move(handler);
}

void CCmdTarget::OnCommandRange(UINT first, UINT last, std::function<void(UINT)> handler) {
  ranges_[first] = Range{last, std::move(handler)};
}

void CCmdTarget::OnUpdateCommandUI(UINT id, std::function<void(CCmdUI&)> handler) {
  updates_[id] = std::move(handler);
}

void CCmdTarget::OnControl(int32_t code, UINT id, std::function<void()> handler) {
  commands_[{code, id}] = std::move(handler);
}

bool CCmdTarget::OnCmdMsg(UINT id, int32_t code, CmdKind kind, CCmdUI* ui) {
  return DispatchOwnCommand(id, code, kind, ui);
}

bool CCmdTarget::DispatchOwnCommand(UINT id, int32_t code, CmdKind kind, CCmdUI* ui) {
  if (kind == CmdKind::Update) {
    const auto it = updates_.find(id);
    if (it == updates_.end() || ui == nullptr)
      return false;
    ui->MarkHandled();
    // Copied: the handler may change this object's maps.
    const auto handler = it->second;
    handler(*ui);
    return true;
  }
  // An exact entry wins over a range that covers the same id.
  if (const auto it = commands_.find({code, id}); it != commands_.end()) {
    if (kind == CmdKind::Execute) {
      const auto handler = it->second;
      handler();
    }
    return true;
  }
  if (code != CN_COMMAND)
    return false;
  // Looks only at the last range that starts at or below id, so ranges must not overlap. With
  // 100-110 and 200-220, id 205 finds 200 and matches; 150 finds 100 and fails at its last, 110.
  auto it = ranges_.upper_bound(id);
  if (it == ranges_.begin())
    return false;
  --it;
  if (id > it->second.last)
    return false;
  if (kind == CmdKind::Execute) {
    const auto handler = it->second.handler;
    handler(id);
  }
  return true;
}

CCmdTarget::CommandState CCmdTarget::QueryCommandState(UINT id) {
  CCmdUI ui(id);
  CommandState state;
  if (OnCmdMsg(id, CN_UPDATE_COMMAND_UI, CmdKind::Update, &ui) && ui.handled()) {
    state.check = ui.check();
    state.text = ui.text();
    if (ui.enabled()) {
      state.enabled = *ui.enabled();
    } else {
      state.unchanged = true;
      state.enabled = OnCmdMsg(id, CN_COMMAND, CmdKind::Probe, nullptr);
    }
    return state;
  }
  state.enabled = OnCmdMsg(id, CN_COMMAND, CmdKind::Probe, nullptr);
  return state;
}

}  // namespace ui
