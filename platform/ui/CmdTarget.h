// Commands: the command map of windows, documents and frames, and the update of a command's
// state (enabled, checked, text) before a menu shows it.
//
// A command is a WM_COMMAND with an id and a code: menu items, accelerators and button clicks
// have code 0 (CN_COMMAND); controls send their notifications (EN_CHANGE ...) with other codes.
// An object lists what it handles once, in its constructor, as a message map:
//
//   OnCommand(ID_FILE_REGIST, &CJ5240View::OnRegister);
//   OnUpdateCommandUI(ID_FILE_REGIST, &CJ5240View::OnUpdateRegister);
//   OnControl(EN_CHANGE, 19063, &CJ5240View::OnDeliveryChange);
//
// Routing (which object is asked first) is OnCmdMsg's: a view asks itself and then its document,
// a frame its active view and then itself.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/ui/Messages.h"

namespace ui {

// The state an update handler gives a command. A handler that sets nothing leaves the state the
// command had ("unchanged").
class CCmdUI {
 public:
  explicit CCmdUI(UINT id) : m_nID(id) {}

  void Enable(bool on = true) { enabled_ = on; }
  // 0 unchecked, 1 checked.
  void SetCheck(int32_t check = 1) { check_ = check; }
  void SetText(std::string text) { text_ = std::move(text); }

  const UINT m_nID;

  std::optional<bool> enabled() const { return enabled_; }
  std::optional<int32_t> check() const { return check_; }
  const std::optional<std::string>& text() const { return text_; }
  // Whether some update handler took the command (then its state is what it set, or unchanged).
  bool handled() const { return handled_; }
  void MarkHandled() { handled_ = true; }

 private:
  std::optional<bool> enabled_;
  std::optional<int32_t> check_;
  std::optional<std::string> text_;
  bool handled_ = false;
};

class CCmdTarget {
 public:
  CCmdTarget() = default;
  virtual ~CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

  // What is asked of a command target.
  enum class CmdKind {
    Execute,  // run the handler
    Update,   // run the update handler into `ui`
    Probe,    // only answer whether a handler exists
  };

  // Routes command `id` with `code`; true when a handler of this object (or one it routes to)
  // took it. The base asks this object's own map only.
  virtual bool OnCmdMsg(UINT id, int32_t code, CmdKind kind, CCmdUI* ui);

  // Runs command `id` (code 0) through the routing; false when nobody handles it.
  bool ExecuteCommand(UINT id) { return OnCmdMsg(id, CN_COMMAND, CmdKind::Execute, nullptr); }
  // The state of command `id` as a menu shows it: the update handler's word, else enabled
  // exactly when some handler exists (a command nobody handles is disabled).
  struct CommandState {
    bool enabled = false;
    std::optional<int32_t> check;
    std::optional<std::string> text;
    bool unchanged = false;  // an update handler ran and set no enabled state
  };
  CommandState QueryCommandState(UINT id);

 protected:
  void OnCommand(UINT id, std::function<void()> handler);
  void OnCommandRange(UINT first, UINT last, std::function<void(UINT)> handler);
  void OnUpdateCommandUI(UINT id, std::function<void(CCmdUI&)> handler);
  void OnControl(int32_t code, UINT id, std::function<void()> handler);

  template <class T>
  void OnCommand(UINT id, void (T::*fn)()) {
    OnCommand(id, [this, fn] { (static_cast<T*>(this)->*fn)(); });
  }
  template <class T>
  void OnUpdateCommandUI(UINT id, void (T::*fn)(CCmdUI*)) {
    OnUpdateCommandUI(id, [this, fn](CCmdUI& ui) { (static_cast<T*>(this)->*fn)(&ui); });
  }
  template <class T>
  void OnControl(int32_t code, UINT id, void (T::*fn)()) {
    OnControl(code, id, [this, fn] { (static_cast<T*>(this)->*fn)(); });
  }

  // This object's own map, without routing.
  bool DispatchOwnCommand(UINT id, int32_t code, CmdKind kind, CCmdUI* ui);

 private:
  struct Range {
    UINT last;
    std::function<void(UINT)> handler;
  };
  std::map<std::pair<int32_t, UINT>, std::function<void()>> commands_;  // (code, id)
  std::map<UINT, Range> ranges_;                                        // by first id, code 0
  std::map<UINT, std::function<void(CCmdUI&)>> updates_;
};

}  // namespace ui
