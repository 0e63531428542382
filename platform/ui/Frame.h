// A frame: the window around a document's views, with the status bar, and with the menu bar
// when it stands alone. A frame made by a document template owns its views and belongs to the
// template (which deletes it after it is destroyed); a frame made directly belongs to its maker.
//
// Commands: a frame asks its active view first (and the view its document), then itself.
// Commands from the menu and the accelerators run only while their update handlers leave them
// enabled.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Resources.h"
#include "platform/ui/RuntimeClass.h"
#include "platform/ui/Wnd.h"

namespace ui {

class CDocTemplate;
class CDocument;
class CView;

class CFrameWnd : public CWnd {
 public:
  CFrameWnd();
  ~CFrameWnd() override;

  // The frame of a document: its window (in `parent` when that is an MDI frame, else a
  // top-level window), the menu and accelerators `resourceId` names in the template's module,
  // then the client area (OnCreateClient).
  virtual bool LoadFrame(UINT resourceId, CWnd* parent, CCreateContext* context);
  // A frame without a template, captioned `title`.
  bool Create(std::string_view title, CWnd* parent = nullptr);

  // The client area; the base makes the context's view.
  virtual bool OnCreateClient(CCreateContext* context);
  // Makes a view of the context's view class in `parent` (this frame when null), owned by this
  // frame; the first view made becomes the active one.
  CView* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST, CWnd* parent = nullptr);
  CView* CreateView(const ViewClass& viewClass, CCreateContext* context, UINT id, CWnd* parent);
  // Destroys a view of this frame (a pane being replaced); its document stays.
  bool DeleteView(CView* view);
  // The window that fills the frame: a view or a splitter.
  void SetClientWindow(CWnd* client);
  CWnd* GetClientWindow() const { return client_; }

  CView* GetActiveView() const { return activeView_; }
  void SetActiveView(CView* view);
  CDocument* GetActiveDocument() const;
  virtual CFrameWnd* GetActiveFrame() { return this; }
  // OnInitialUpdate of every view, then shows the frame.
  void InitialUpdateFrame(CDocument* document, bool makeVisible = true);
  CDocTemplate* GetDocTemplate() const { return template_; }

  // The menu bar of a frame that stands alone (null: none).
  void SetMenuResource(const MenuResource* menu);
  const MenuResource* GetMenuResource() const { return menu_; }
  void SetAccelerators(AcceleratorTable table) { accelerators_ = std::move(table); }
  // The command of the accelerator for virtual key `virtualKey` with `modifiers` (FSHIFT,
  // FCONTROL, FALT); 0 when the frame has none. An accelerator goes before Qt's shortcuts (a
  // button's or a menu's mnemonic of the same key), as the frame's table goes first on Windows.
  UINT AcceleratorCommand(uint32_t virtualKey, uint32_t modifiers) const;
  // Updates the enabled, checked and text state of every menu item now (menus also update
  // themselves before they open).
  void UpdateMenuStates();

  // Status bar: one pane per entry, each as wide as its text (pane 0 takes the rest).
  void CreateStatusBar(const std::vector<std::string>& paneWidthTexts);
  void SetPaneText(int32_t index, std::string_view text);
  std::string GetPaneText(int32_t index) const;
  void SetMessageText(std::string_view text) { SetPaneText(0, text); }

  bool OnCmdMsg(UINT id, int32_t code, CmdKind kind, CCmdUI* ui) override;
  bool PreTranslateMessage(MSG* msg) override;
  bool DestroyWindow() override;

 protected:
  void OnClose() override;
  bool OnCommandMessage(WPARAM wParam, LPARAM lParam) override;
  // Makes the frame's window (a QMainWindow) under `parent`; an MDI child goes into its main
  // window's client area instead.
  virtual bool CreateFrameWindow(CWnd* parent);
  void MakeFrameWidget(QWidget* parentWidget, CWnd* parent);
  // Rebuilds the menu bar from `menu` (a top-level frame's own menu, or what an MDI frame shows).
  void BuildMenuBar(const MenuResource* menu);
  // Told of every status bar made and every text a status pane is given.
  virtual void OnStatusBarCreated(const std::vector<std::string>& /*paneWidthTexts*/) {}
  virtual void OnPaneTextSet(int32_t /*index*/, std::string_view /*text*/) {}

 private:
  friend class CDocTemplate;
  std::vector<std::unique_ptr<CView>> views_;
  CView* activeView_ = nullptr;
  CWnd* client_ = nullptr;
  CDocTemplate* template_ = nullptr;
  const MenuResource* menu_ = nullptr;
  AcceleratorTable accelerators_;
  std::vector<QWidget*> panes_;  // status bar labels, owned by their widget
};

// The main window of the program (the host's MDI frame); null before one is set.
CFrameWnd* AfxGetMainWnd();
void AfxSetMainWnd(CFrameWnd* frame);

}  // namespace ui
