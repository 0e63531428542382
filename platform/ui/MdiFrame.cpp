#include "platform/ui/MdiFrame.h"

#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

#include "platform/ui/WindowWidget.h"

namespace ui {
namespace {

QMdiArea* AreaOf(CWnd& client) {
  return static_cast<QMdiArea*>(client.widget());
}

}  // namespace

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd() {
  // Children that outlive the main window lose their sub-windows with its client area.
  for (CMDIChildWnd* child : children_) {
    child->mdiFrame_ = nullptr;
    child->sub_ = nullptr;
  }
}

bool CMDIFrameWnd::CreateMain(std::string_view title) {
  if (!Create(title))
    return false;
  auto* area = new detail::WindowWidget<QMdiArea>(&client_, widget());
  client_.Attach(area, this);
  static_cast<QMainWindow*>(widget())->setCentralWidget(area);
  QObject::connect(area, &QMdiArea::subWindowActivated, area, [this](QMdiSubWindow* sub) {
    RefreshMenuBar();
    // Null when the area merely lost the activation: the pane keeps its text.
    if (sub == nullptr)
      return;
    CMDIChildWnd* active = MDIGetActive();
    if (active == opening_)
      opening_ = nullptr;
    ShowPanesOf(active);
  });
  return true;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
  auto* area = const_cast<CMDIFrameWnd*>(this)->client_.widget();
  if (area == nullptr)
    return nullptr;
  // The current sub-window, which stays current while the main window is not the active one.
  QMdiSubWindow* current = static_cast<QMdiArea*>(area)->currentSubWindow();
  for (CMDIChildWnd* child : children_) {
    if (child->sub_ != nullptr && child->sub_ == current)
      return child;
  }
  return nullptr;
}

void CMDIFrameWnd::MDIActivate(CWnd* child) {
  auto* frame = dynamic_cast<CMDIChildWnd*>(child);
  if (frame == nullptr || frame->sub_ == nullptr || client_.widget() == nullptr)
    return;
  AreaOf(client_)->setActiveSubWindow(static_cast<QMdiSubWindow*>(frame->sub_));
}

void CMDIFrameWnd::MDICascade() {
  if (client_.widget() != nullptr)
    AreaOf(client_)->cascadeSubWindows();
}

void CMDIFrameWnd::MDITile() {
  if (client_.widget() != nullptr)
    AreaOf(client_)->tileSubWindows();
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  CMDIChildWnd* active = MDIGetActive();
  return active ? static_cast<CFrameWnd*>(active) : this;
}

MenuResource CMDIFrameWnd::ComposeMenu(const MenuResource* childMenu) const {
  if (childMenu != nullptr)
    return *childMenu;
  return GetMenuResource() ? *GetMenuResource() : MenuResource{};
}

void CMDIFrameWnd::RefreshMenuBar() {
  CMDIChildWnd* active = MDIGetActive();
  shown_ = ComposeMenu(active ? active->GetMenuResource() : nullptr);
  BuildMenuBar(&shown_);
}

bool CMDIFrameWnd::OnCmdMsg(UINT id, int32_t code, CmdKind kind, CCmdUI* ui) {
  if (CMDIChildWnd* active = MDIGetActive(); active && active->OnCmdMsg(id, code, kind, ui))
    return true;
  return DispatchOwnCommand(id, code, kind, ui);
}

bool CMDIFrameWnd::DestroyWindow() {
  const std::vector<CMDIChildWnd*> children = children_;
  for (CMDIChildWnd* child : children)
    child->DestroyWindow();
  return CFrameWnd::DestroyWindow();
}

void CMDIFrameWnd::AddChild(CMDIChildWnd* child) {
  children_.push_back(child);
  opening_ = child;
}

void CMDIFrameWnd::RemoveChild(CMDIChildWnd* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
  panes_.erase(child);
  if (opening_ == child)
    opening_ = nullptr;
}

const CMDIChildWnd* CMDIFrameWnd::PaneOwner() const {
  return opening_ != nullptr ? opening_ : MDIGetActive();
}

void CMDIFrameWnd::OnStatusBarCreated(const std::vector<std::string>& paneWidthTexts) {
  shownWidthTexts_ = paneWidthTexts;
  if (const CMDIChildWnd* owner = PaneOwner())
    panes_[owner] = ScreenPanes{paneWidthTexts, {}};
  else
    ownWidthTexts_ = paneWidthTexts;
}

void CMDIFrameWnd::OnPaneTextSet(int32_t index, std::string_view text) {
  if (const CMDIChildWnd* owner = PaneOwner())
    panes_[owner].texts[index] = std::string(text);
}

void CMDIFrameWnd::ShowPanesOf(const CMDIChildWnd* child) {
  const auto found = child != nullptr ? panes_.find(child) : panes_.end();
  ScreenPanes shown = found != panes_.end() ? found->second : ScreenPanes{};
  // A screen that made no panes of its own has the main window's.
  if (shown.widthTexts.empty())
    shown.widthTexts = ownWidthTexts_;
  if (!shown.widthTexts.empty() && shown.widthTexts != shownWidthTexts_)
    CreateStatusBar(shown.widthTexts);
  for (size_t i = 0; i < shown.widthTexts.size(); ++i) {
    const auto text = shown.texts.find(static_cast<int32_t>(i));
    SetPaneText(static_cast<int32_t>(i), text != shown.texts.end() ? text->second : "");
  }
}

LRESULT CMDIFrameWnd::ClientWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The client area stands between the child frames and the main window: what reaches it is
  // the main window's.
  CWnd* main = GetParent();
  return main ? main->WindowProc(message, wParam, lParam) : 0;
}

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() {
  if (mdiFrame_ != nullptr)
    mdiFrame_->RemoveChild(this);
}

bool CMDIChildWnd::CreateFrameWindow(CWnd* parent) {
  auto* main = dynamic_cast<CMDIFrameWnd*>(parent);
  if (main == nullptr || main->client_.widget() == nullptr)
    return CFrameWnd::CreateFrameWindow(parent);
  MakeFrameWidget(nullptr, main->GetMDIClient());
  QMdiSubWindow* sub = AreaOf(main->client_)->addSubWindow(widget());
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub_ = sub;
  mdiFrame_ = main;
  main->AddChild(this);
  return true;
}

bool CMDIChildWnd::DestroyWindow() {
  if (widget() == nullptr)
    return false;
  QWidget* sub = std::exchange(sub_, nullptr);
  CMDIFrameWnd* main = std::exchange(mdiFrame_, nullptr);
  if (main != nullptr)
    main->RemoveChild(this);
  CFrameWnd::DestroyWindow();
  if (sub != nullptr) {
    sub->hide();
    sub->deleteLater();
  }
  if (main != nullptr) {
    main->RefreshMenuBar();
    // The status pane's text was the closed screen's (a hint, a slip's state): it goes with it,
    // and the screen active now shows its own.
    main->ShowPanesOf(main->MDIGetActive());
  }
  return true;
}

void CMDIChildWnd::SetFrameSize(int32_t width, int32_t height) {
  if (sub_ != nullptr)
    sub_->resize(width, height);
}

void CMDIChildWnd::SetMinimumClientSize(int32_t width, int32_t height) {
  CWnd* client = GetClientWindow();
  if (client == nullptr || client->widget() == nullptr)
    return;
  QWidget* view = client->widget();
  view->setMinimumSize(width, height);
  if (sub_ == nullptr)
    return;
  // The layouts take the new minimum up to the sub-window, which grows to hold it.
  if (QLayout* layout = widget()->layout())
    layout->activate();
  sub_->resize(sub_->sizeHint().expandedTo(sub_->size()));
}

void CMDIChildWnd::FillMdiArea() {
  if (sub_ == nullptr || sub_->parentWidget() == nullptr)
    return;
  const QSize room = sub_->parentWidget()->size();
  sub_->setGeometry(QRect(QPoint(0, 0), sub_->size().expandedTo(room)));
}

QWidget* CMDIChildWnd::subWindow() const {
  return sub_;
}

}  // namespace ui
