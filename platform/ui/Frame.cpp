/*
 * Builds a document window on a QMainWindow, fills it with views and carries commands from menus
 * and keys to them. LoadFrame creates the widget first, then sets the menu and accelerators, then
 * makes the client area, because the later steps need the widget. views_ owns the views, while
 * activeView_ and client_ are plain pointers that must be cleared when their view goes. A matching
 * key press becomes a WM_COMMAND in PreTranslateMessage, passes the enabled check in
 * OnCommandMessage and goes on to OnCmdMsg. Closing begins in OnClose, which consults the
 * document, and ends in DestroyWindow.
 */
#include "platform/ui/Frame.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>

#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/MenuBar.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowWidget.h"

namespace ui {
namespace {

CFrameWnd* mainWindow = nullptr;

// The cast is unchecked. It holds because MakeFrameWidget builds the frame's widget on
// QMainWindow, so a widget of another type must not be passed here.
QMainWindow* MainWindowOf(QWidget* widget) {
  return static_cast<QMainWindow*>(widget);
}

}  // namespace

CFrameWnd* AfxGetMainWnd() {
  return mainWindow;
}

void AfxSetMainWnd(CFrameWnd* frame) {
  mainWindow = frame;
}

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
  if (mainWindow == this)
    mainWindow = nullptr;
  // Views die before the frame's widget, which holds theirs.
  activeView_ = nullptr;
  views_.clear();
}

void CFrameWnd::MakeFrameWidget(QWidget* parentWidget, CWnd* parent) {
  auto* widget = new detail::WindowWidget<QMainWindow>(this, parentWidget);
  widget->RouteClose(true);
  AttachWidget(widget, parent, 0);
}

bool CFrameWnd::Create(std::string_view title, CWnd* parent) {
  if (widget() != nullptr)
    return false;
  MakeFrameWidget(parent ? parent->widget() : nullptr, parent);
  SetWindowText(title);
  return true;
}

bool CFrameWnd::CreateFrameWindow(CWnd* parent) {
  MakeFrameWidget(parent ? parent->widget() : nullptr, parent);
  return true;
}

bool CFrameWnd::LoadFrame(UINT resourceId, CWnd* parent, CCreateContext* context) {
  if (widget() != nullptr || !CreateFrameWindow(parent))
    return false;
  SetDlgCtrlID(static_cast<int32_t>(resourceId));
  if (context != nullptr && context->m_pNewDocTemplate != nullptr) {
    template_ = context->m_pNewDocTemplate;
    // Must follow the creation of the widget: BuildMenuBar does nothing while there is none.
    SetMenuResource(template_->GetMenu());
    if (const auto* table = template_->module().FindAccelerators(resourceId))
      accelerators_ = *table;
  }
  return OnCreateClient(context);
}

bool CFrameWnd::OnCreateClient(CCreateContext* context) {
  // A context without a view class is a valid empty frame here, although CreateView answers null
  // for the same context.
  if (context == nullptr || context->m_pNewViewClass == nullptr)
    return true;
  return CreateView(context) != nullptr;
}

CView* CFrameWnd::CreateView(CCreateContext* context, UINT id, CWnd* parent) {
  if (context == nullptr || context->m_pNewViewClass == nullptr)
    return nullptr;
  return CreateView(*context->m_pNewViewClass, context, id, parent);
}

CView* CFrameWnd::CreateView(const ViewClass& viewClass, CCreateContext* context, UINT id,
                             CWnd* parent) {
  // The local pointer keeps ownership until Create succeeds, so a view that fails is deleted on
  // return and never enters views_.
  std::unique_ptr<CView> view = viewClass.create();
  if (view == nullptr)
    return nullptr;
  CWnd* host = parent != nullptr ? parent : this;
  if (!view->Create(host, id, context))
    return nullptr;
  CView* raw = view.get();
  views_.push_back(std::move(view));
  // A view made inside another parent, such as a splitter pane, must not replace the frame's
  // central widget.
  if (host == this)
    SetClientWindow(raw);
  if (activeView_ == nullptr)
    activeView_ = raw;
  return raw;
}

bool CFrameWnd::DeleteView(CView* view) {
  const auto it =
      std::find_if(views_.begin(), views_.end(), [view](const auto& v) { return v.get() == view; });
  if (it == views_.end())
    return false;
  if (activeView_ == view)
    activeView_ = nullptr;
  if (client_ == view)
    client_ = nullptr;
  // Ownership moves to a shared_ptr so that the posted task can hold a copy and keep the view
  // alive after this call returns.
  std::shared_ptr<CView> dying(std::move(*it));
  views_.erase(it);
  if (CDocument* document = dying->GetDocument())
    document->RemoveView(dying.get());
  dying->DestroyWindow();
  // Deleted after the events under way: the view may be deleting itself from its own handler.
  PostTask([dying] {});
  return true;
}

void CFrameWnd::SetClientWindow(CWnd* client) {
  client_ = client;
  // QMainWindow takes ownership of its central widget and disposes of the one it replaces, so a
  // replaced widget must not be used again.
  if (widget() != nullptr && client != nullptr && client->widget() != nullptr)
    MainWindowOf(widget())->setCentralWidget(client->widget());
}

void CFrameWnd::SetActiveView(CView* view) {
  activeView_ = view;
  if (view != nullptr && view->widget() != nullptr && !view->widget()->hasFocus())
    view->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument() const {
  return activeView_ ? activeView_->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, bool makeVisible) {
  // Works on a copy because an OnInitialUpdate override may create views, and growth of views_
  // would invalidate a loop over it. Views added meanwhile are not visited.
  std::vector<CView*> views;
  for (const auto& v : views_)
    views.push_back(v.get());
  for (CView* view : views)
    view->OnInitialUpdate();
  if (document != nullptr && !document->GetTitle().empty())
    SetWindowText(document->GetTitle());
  if (makeVisible && widget() != nullptr) {
    widget()->show();
    if (activeView_ != nullptr)
      activeView_->SetFocus();
  }
}

void CFrameWnd::SetMenuResource(const MenuResource* menu) {
  // Kept even when BuildMenuBar skips an embedded frame, so GetMenuResource still answers with it.
  menu_ = menu;
  BuildMenuBar(menu);
}

void CFrameWnd::BuildMenuBar(const MenuResource* menu) {
  if (widget() == nullptr || !widget()->isWindow())
    return;
  QMenuBar* bar = MainWindowOf(widget())->menuBar();
  if (menu == nullptr) {
    bar->clear();
    return;
  }
  detail::FillMenuBar(*bar, *menu, GetSafeHwnd());
}

void CFrameWnd::UpdateMenuStates() {
  if (widget() == nullptr || !widget()->isWindow())
    return;
  for (QMenu* menu : MainWindowOf(widget())->menuBar()->findChildren<QMenu*>())
    detail::UpdateMenuItems(*menu, GetSafeHwnd());
}

void CFrameWnd::CreateStatusBar(const std::vector<std::string>& paneWidthTexts) {
  if (widget() == nullptr)
    return;
  QStatusBar* bar = MainWindowOf(widget())->statusBar();
  for (QWidget* pane : panes_)
    delete pane;
  panes_.clear();
  for (size_t i = 0; i < paneWidthTexts.size(); ++i) {
    auto* label = new QLabel(bar);
    // The text only measures the minimum width; it is not shown, and the pane starts empty.
    label->setMinimumWidth(
        label->fontMetrics().horizontalAdvance(detail::ToQString(paneWidthTexts[i])));
    // With three entries, pane 0 stretches over the spare width and panes 1 and 2 sit at the right
    // end as permanent widgets.
    if (i == 0) {
      bar->addWidget(label, 1);
    } else {
      bar->addPermanentWidget(label);
    }
    panes_.push_back(label);
  }
  OnStatusBarCreated(paneWidthTexts);
}

void CFrameWnd::SetPaneText(int32_t index, std::string_view text) {
  // The labels die with the frame's widget, so that is checked before panes_ is used. Testing for
  // a negative index first keeps the later cast to size_t from wrapping.
  if (widget() == nullptr || index < 0 || index >= static_cast<int32_t>(panes_.size()))
    return;
  static_cast<QLabel*>(panes_[static_cast<size_t>(index)])->setText(detail::ToQString(text));
  OnPaneTextSet(index, text);
}

std::string CFrameWnd::GetPaneText(int32_t index) const {
  if (widget() == nullptr || index < 0 || index >= static_cast<int32_t>(panes_.size()))
    return {};
  return detail::FromQString(static_cast<QLabel*>(panes_[static_cast<size_t>(index)])->text());
}

bool CFrameWnd::OnCmdMsg(UINT id, int32_t code, CmdKind kind, CCmdUI* ui) {
  if (activeView_ != nullptr && activeView_->OnCmdMsg(id, code, kind, ui))
    return true;
  return DispatchOwnCommand(id, code, kind, ui);
}

bool CFrameWnd::OnCommandMessage(WPARAM wParam, LPARAM lParam) {
  // Only the id in the low word is used. A disabled command still answers true below, so it counts
  // as handled.
  const UINT id = LOWORD(wParam);
  // A command from the menu or an accelerator (no control) runs only while enabled.
  if (lParam == 0 && !QueryCommandState(id).enabled)
    return true;
  return OnCmdMsg(id, CN_COMMAND, CmdKind::Execute, nullptr);
}

bool CFrameWnd::PreTranslateMessage(MSG* msg) {
  if ((msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) || accelerators_.empty())
    return false;
  uint32_t modifiers = 0;
  // GetKeyState sets the high bit of its 16-bit result while a key is down, which makes the value
  // negative.
  if (GetKeyState(VK_SHIFT) < 0)
    modifiers |= FSHIFT;
  if (GetKeyState(VK_CONTROL) < 0)
    modifiers |= FCONTROL;
  if (GetKeyState(VK_MENU) < 0)
    modifiers |= FALT;
  const UINT command = AcceleratorCommand(static_cast<uint32_t>(msg->wParam), modifiers);
  if (command == 0)
    return false;
  // The zero lParam marks a command without a control, so OnCommandMessage applies its enabled
  // check. The key is consumed even if the command turns out to be disabled.
  SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<uint16_t>(command), 1), 0);
  return true;
}

UINT CFrameWnd::AcceleratorCommand(uint32_t virtualKey, uint32_t modifiers) const {
  for (const Accelerator& a : accelerators_) {
    // Modifiers must match exactly: Ctrl+Shift+S does not trigger an entry that has FCONTROL
    // alone. Among duplicates the first entry wins.
    if (a.virtualKey == virtualKey && a.modifiers == modifiers)
      return a.command;
  }
  return 0;
}

void CFrameWnd::OnClose() {
  CDocument* document = GetActiveDocument();
  if (document != nullptr) {
    if (!document->CanCloseFrame(this))
      return;
    // The document's last frame closes the document (which destroys this frame).
    const bool onlyFrame = std::all_of(document->GetViews().begin(), document->GetViews().end(),
                                       [this](CView* v) { return v->GetParentFrame() == this; });
    if (onlyFrame) {
      // No member may be touched after this call, since the frame may be gone.
      document->OnCloseDocument();
      return;
    }
  }
  DestroyWindow();
}

bool CFrameWnd::DestroyWindow() {
  if (widget() == nullptr)
    return false;
  // Documents forget the views while these still exist; the view objects themselves stay in views_
  // until the frame is deleted.
  for (const auto& view : views_) {
    if (CDocument* document = view->GetDocument())
      document->RemoveView(view.get());
  }
  activeView_ = nullptr;
  CWnd::DestroyWindow();
  // Comes last because the template owns the frame and may delete it here.
  if (template_ != nullptr)
    template_->RemoveFrame(this);
  return true;
}

}  // namespace ui
