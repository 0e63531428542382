// Tooltips: short texts that show by a window while the mouse rests on it. A screen adds its
// windows as tools with their texts and relays the mouse messages its pre-translation sees
// (RelayEvent); a tool whose text is empty shows nothing. Pop hides a shown tip. The screens
// create theirs with style TTS_NOPREFIX (2): "&" shows as it is. A control that makes a tooltip
// for itself (owner and tool the same window, as a hyperlink's) needs no relaying: its tip shows
// when the mouse rests on it.
//
// User-interface thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/Types.h"

namespace ui {

class CWnd;

constexpr uint32_t TTS_ALWAYSTIP = 0x01;
constexpr uint32_t TTS_NOPREFIX = 0x02;
constexpr UINT TTM_RELAYEVENT = 1031;  // the message numbers the screens name
constexpr UINT TTM_POP = 1052;

class CToolTipCtrl {
 public:
  CToolTipCtrl() = default;
  CToolTipCtrl(const CToolTipCtrl&) = delete;
  CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;

  // False when already made or without an owner window.
  bool Create(CWnd* owner, uint32_t style = 0);
  bool IsCreated() const { return owner_ != nullptr; }

  // The tool `id` of `window` (the whole window) with `text`; adding it again replaces the text.
  bool AddTool(CWnd* window, std::string_view text, UINT id = 0);
  void DelTool(CWnd* window, UINT id = 0);
  // The tool's text; "" for a tool not added.
  std::string GetText(CWnd* window, UINT id = 0) const;
  void UpdateTipText(std::string_view text, CWnd* window, UINT id = 0);

  // A mouse message for one of the tools: a move shows its tip at the mouse (or keeps it), a
  // button hides it. Messages for windows that are no tool hide a shown tip.
  void RelayEvent(const MSG* msg);
  void Pop();
  // The tip shown now ("" when none): for tests and for screens that check.
  std::string GetShownText() const { return shown_; }
  // The tip a window shows by itself ("" for none).
  static std::string GetToolText(const CWnd* window);

 private:
  void ShowBySelf(CWnd* window, UINT id) const;

  CWnd* owner_ = nullptr;
  uint32_t style_ = 0;
  std::map<std::pair<HWND, UINT>, std::string> tools_;
  std::string shown_;
};

}  // namespace ui
