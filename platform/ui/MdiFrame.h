// The multiple-document frames: the program's main window (CMDIFrameWnd), which shows each open
// document in a sub-window (a CMDIChildWnd) of its client area.
//
// Windows inside a child frame reach the main window three parents up (view, child frame, MDI
// client, main frame), as the screens' messages to "the host frame" expect; the MDI client passes
// every message on to the main frame. The main window's commands go to the active child frame
// first, and its menu bar shows what ComposeMenu makes of the active child's menu.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/ui/Frame.h"

namespace ui {

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
 public:
  CMDIFrameWnd();
  ~CMDIFrameWnd() override;

  // The main window with its MDI client area.
  bool CreateMain(std::string_view title);

  CWnd* GetMDIClient() { return &client_; }
  CMDIChildWnd* MDIGetActive() const;
  void MDIActivate(CWnd* child);
  const std::vector<CMDIChildWnd*>& GetChildFrames() const { return children_; }
  CFrameWnd* GetActiveFrame() override;
  void MDICascade();
  void MDITile();

  // The main menu: SetMenuResource sets the main window's own menu; what the bar shows is
  // ComposeMenu's answer for the active child's menu (the child's menu, else the own one).
  virtual MenuResource ComposeMenu(const MenuResource* childMenu) const;
  void RefreshMenuBar();

  bool OnCmdMsg(UINT id, int32_t code, CmdKind kind, CCmdUI* ui) override;
  // Destroys the child frames first.
  bool DestroyWindow() override;

 protected:
  void OnStatusBarCreated(const std::vector<std::string>& paneWidthTexts) override;
  void OnPaneTextSet(int32_t index, std::string_view text) override;

 private:
  friend class CMDIChildWnd;
  class ClientWnd : public CWnd {
   public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Attach(QWidget* area, CWnd* parent) { AttachWidget(area, parent, AFX_IDW_PANE_FIRST); }
  };
  void AddChild(CMDIChildWnd* child);
  void RemoveChild(CMDIChildWnd* child);
  // What a screen made of the main window's status bar: its panes and their texts.
  struct ScreenPanes {
    std::vector<std::string> widthTexts;  // empty: the screen made no panes of its own
    std::map<int32_t, std::string> texts;
  };
  // The screen that a status bar or a pane's text now set is the screen's.
  const CMDIChildWnd* PaneOwner() const;
  // Shows the status bar as `child` left it (its panes, else the pane there, with its texts;
  // "" where it wrote none).
  void ShowPanesOf(const CMDIChildWnd* child);

  ClientWnd client_;
  std::vector<CMDIChildWnd*> children_;
  // The status bar is the main window's, but its panes and texts (a field's hint, a slip's
  // state) are the screen's that made them: each child's are kept and come back when the child
  // is active again. A screen makes its panes and first hint while it opens, before it is
  // activated.
  std::map<const CMDIChildWnd*, ScreenPanes> panes_;
  std::vector<std::string> ownWidthTexts_;    // the main window's own panes
  std::vector<std::string> shownWidthTexts_;  // the panes the bar has now
  const CMDIChildWnd* opening_ = nullptr;
  MenuResource shown_;  // what the bar shows now
};

class CMDIChildWnd : public CFrameWnd {
 public:
  CMDIChildWnd();
  ~CMDIChildWnd() override;

  bool DestroyWindow() override;
  CMDIFrameWnd* GetMDIFrame() const { return mdiFrame_; }
  // The sub-window's size, frame included.
  void SetFrameSize(int32_t width, int32_t height);
  // The smallest client area the sub-window may shrink to; the sub-window grows to it.
  void SetMinimumClientSize(int32_t width, int32_t height);
  // The sub-window grows to the main window's whole client area (never below its own size), so
  // that a screen opens using the room the host has.
  void FillMdiArea();
  // The sub-window (the layer, and tests); null outside an MDI frame.
  QWidget* subWindow() const;

 protected:
  // In the main window `parent` when that is a CMDIFrameWnd; else the frame stands alone.
  bool CreateFrameWindow(CWnd* parent) override;

 private:
  friend class CMDIFrameWnd;
  CMDIFrameWnd* mdiFrame_ = nullptr;
  QWidget* sub_ = nullptr;  // the QMdiSubWindow, owned by the MDI area
};

}  // namespace ui
