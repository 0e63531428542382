/*
 * Joins each CWnd to the Qt widget beneath it, in both directions. Calls on the window act on the
 * widget through widget_; Qt's events come back through WindowEvents, which turns them into
 * messages for WindowProc, where a registered handler goes before the virtual methods.
 * AttachWidget sets up widget, handle and parent link together. The CWnd and its widget can end in
 * either order: the window detaches before it deletes its widget, and a widget that Qt deletes
 * first reports through Gone. Text, placement, colours and timers check for a widget first, so
 * they can be called before creation and after destruction.
 */
#include "platform/ui/Wnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <deque>

#include "platform/ui/CursorTarget.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/WindowWidget.h"
#include "platform/ui/controls/MakerControls.h"

namespace ui {

using detail::FromQString;
using detail::ToQString;

namespace {

// CaptionWidget in WindowWidget.h watches for this same property name to grab the access key, so
// the two must change together.
const char kRawText[] = "nuvoText";

// "&&" is an ampersand; a single "&" marks the next character as the access key.
QString WithoutAccessMarks(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // "登録(&S)" becomes "登録(S)". In "A&&B" the first "&" is skipped and the second appended, giving
    // "A&B". An "&" at the very end has nothing to mark and is kept.
    if (text[i] == u'&' && i + 1 < text.size())
      ++i;
    shown.append(text[i]);
  }
  return shown;
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
  // Done even without a widget, because the parent and the children may still point here.
  Unlink();
  if (widget_ == nullptr)
    return;
  detail::UnregisterWindow(hwnd_);
  hwnd_ = {};
  // Without Detach the widget's destructor would call Gone on a window that is itself being
  // destroyed.
  if (auto* base = dynamic_cast<detail::WindowWidgetBase*>(widget_))
    base->Detach();
  QWidget* widget = std::exchange(widget_, nullptr);
  // Qt deletes the child widgets along with this one. Their own CWnds live on and learn of it
  // through Gone.
  delete widget;
}

// Cuts the links in both directions without deleting a window: the children are left without a
// parent, and their owners still have to destroy them.
void CWnd::Unlink() {
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
  }
  for (CWnd* child : children_)
    child->parent_ = nullptr;
  children_.clear();
}

void CWnd::AttachWidget(QWidget* widget, CWnd* parent, int32_t id) {
  widget_ = widget;
  hwnd_ = detail::RegisterWindow(this);
  id_ = id;
  // A window created again under the parent it already has keeps its place in the list and is not
  // entered twice. A change of parent also lets go of its children.
  if (parent_ != parent) {
    Unlink();
    parent_ = parent;
    if (parent != nullptr)
      parent->children_.push_back(this);
  }
  // Applies a font that SetFont stored before the widget existed.
  widget->setFont(detail::MakeQFont(font_.logFont(), nullptr));
}

void CWnd::PlaceCreated(const CRect& rect, CWnd* parent) {
  // An empty rectangle leaves the geometry as it is, for a layout to decide.
  if (!rect.IsRectEmpty())
    MoveWindow(rect);
  // Qt does not show a child added to a parent that is already visible, so it is shown here. A
  // window without a parent stays hidden.
  if (parent != nullptr)
    widget_->show();
}

// Deletes the widget at once and sends no WM_DESTROY, unlike DestroyWindow. It must not be called
// from within one of the widget's own events, which would return into a deleted object.
void CWnd::DeleteWindowNow() {
  QWidget* widget = widget_;
  if (widget == nullptr)
    return;
  if (auto* base = dynamic_cast<detail::WindowWidgetBase*>(widget))
    base->Detach();
  WidgetGone();
  delete widget;
}

// Forgets the widget without deleting it, for callers that delete it themselves or are told that
// Qt is doing so. The Qt timers end with the widget, so dropping their ids is enough. The parent
// link stays.
void CWnd::WidgetGone() {
  detail::UnregisterWindow(hwnd_);
  hwnd_ = {};
  widget_ = nullptr;
  control_ = nullptr;
  timers_.clear();
}

bool CWnd::Create(CWnd* parent, int32_t id, const CRect& rect) {
  if (widget_ != nullptr)
    return false;
  auto* widget = new detail::WindowWidget<QWidget>(this, parent ? parent->widget() : nullptr);
  AttachWidget(widget, parent, id);
  SetPaintsItself(true);
  PlaceCreated(rect, parent);
  return true;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  return detail::LookupWindow(hwnd);
}

// Searches level by level: a direct child is found before a grandchild with the same id, and
// within a level the one linked first wins.
CWnd* CWnd::GetDlgItem(int32_t id) const {
  std::deque<const CWnd*> queue(children_.begin(), children_.end());
  while (!queue.empty()) {
    const CWnd* w = queue.front();
    queue.pop_front();
    if (w->id_ == id)
      return const_cast<CWnd*>(w);
    queue.insert(queue.end(), w->children_.begin(), w->children_.end());
  }
  return nullptr;
}

CFrameWnd* CWnd::GetParentFrame() const {
  for (CWnd* w = parent_; w != nullptr; w = w->parent_) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(w))
      return frame;
  }
  return nullptr;
}

// Starts with the window itself and keeps climbing, so the outermost frame wins and a top frame
// returns itself. GetParentFrame leaves the window out and stops at the nearest frame.
CFrameWnd* CWnd::GetTopLevelFrame() const {
  CFrameWnd* top = dynamic_cast<CFrameWnd*>(const_cast<CWnd*>(this));
  for (CWnd* w = parent_; w != nullptr; w = w->parent_) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(w))
      top = frame;
  }
  return top;
}

void CWnd::SetWindowText(std::string_view text) {
  QWidget* w = widget_;
  if (w == nullptr)
    return;
  // A window with a control_ object keeps its text there, so this must come before the tests on
  // the widget's class.
  if (control_ != nullptr) {
    control_->SetText(text);
    return;
  }
  const QString s = ToQString(text);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(s);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(s);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    // A caption's "&" marks its access key and is not shown; the text reads back as set.
    label->setProperty(kRawText, s);
    label->setText(label->property("nuvoNoPrefix").toBool() ? s : WithoutAccessMarks(s));
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    plain->setPlainText(s);
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    // The whole text is kept in the property because the title loses its marks and GetWindowText
    // must return them.
    group->setProperty(kRawText, s);
    group->setTitle(WithoutAccessMarks(s));
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    if (combo->isEditable()) {
      combo->setEditText(s);
    } else {
      // A text that is not in the list gives index -1, which clears the selection.
      combo->setCurrentIndex(combo->findText(s));
    }
  } else {
    w->setWindowTitle(s);
    // Inside an MDI area the title the user sees belongs to the subwindow around the widget.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
      sub->setWindowTitle(s);
  }
}

std::string CWnd::GetWindowText() const {
  const QWidget* w = widget_;
  if (w == nullptr)
    return {};
  if (control_ != nullptr)
    return control_->GetText();
  if (auto* edit = qobject_cast<const QLineEdit*>(w))
    return FromQString(edit->text());
  if (auto* button = qobject_cast<const QAbstractButton*>(w))
    return FromQString(button->text());
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    // A label whose text did not come through SetWindowText has no such property and answers with
    // the text it shows.
    const QVariant raw = label->property(kRawText);
    return FromQString(raw.isValid() ? raw.toString() : label->text());
  }
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(w))
    return FromQString(plain->toPlainText());
  if (auto* group = qobject_cast<const QGroupBox*>(w))
    return FromQString(group->property(kRawText).toString());
  if (auto* combo = qobject_cast<const QComboBox*>(w))
    return FromQString(combo->currentText());
  return FromQString(w->windowTitle());
}

int32_t CWnd::GetWindowTextLength() const {
  // Counts UTF-16 units, not UTF-8 bytes: "登録" gives 2, although GetWindowText returns 6 bytes.
  return static_cast<int32_t>(ToQString(GetWindowText()).size());
}

void CWnd::SetDlgItemText(int32_t id, std::string_view text) {
  if (CWnd* item = GetDlgItem(id))
    item->SetWindowText(text);
}

std::string CWnd::GetDlgItemText(int32_t id) const {
  const CWnd* item = GetDlgItem(id);
  return item ? item->GetWindowText() : std::string();
}

bool CWnd::EnableWindow(bool enable) {
  if (widget_ == nullptr)
    return false;
  // Read before the change, because the result tells whether the window was disabled until now.
  // The attribute is also set when a parent is disabled.
  const bool wasDisabled = widget_->testAttribute(Qt::WA_Disabled);
  widget_->setEnabled(enable);
  return wasDisabled;
}

bool CWnd::IsWindowEnabled() const {
  return widget_ != nullptr && !widget_->testAttribute(Qt::WA_Disabled);
}

bool CWnd::ShowWindow(int32_t command) {
  if (widget_ == nullptr)
    return false;
  // isHidden looks at the widget's own state, so a shown child of a hidden parent counts as
  // visible here, while IsWindowVisible says no.
  const bool wasVisible = !widget_->isHidden();
  // Each command other than SW_HIDE simply shows the window; minimised and maximised are not told
  // apart.
  widget_->setVisible(command != SW_HIDE);
  return wasVisible;
}

bool CWnd::IsWindowVisible() const {
  return widget_ != nullptr && widget_->isVisible();
}

CWnd* CWnd::SetFocus() {
  // Must be read before the focus moves.
  CWnd* previous = GetFocus();
  // The program moves the input as the keyboard's walk does (Enter, a mnemonic): a field it
  // enters selects its whole text, so what the clerk types replaces it.
  if (widget_ != nullptr)
    widget_->setFocus(Qt::TabFocusReason);
  return previous;
}

void CWnd::SetActiveWindow() {
  if (widget_ == nullptr)
    return;
  QWidget* top = widget_->window();
  top->raise();
  top->activateWindow();
}

void CWnd::TakeFocusBack() {
  if (widget_ == nullptr)
    return;
  QWidget* top = widget_->window();
  // Qt remembers the focus widget of a window that is not active. The input returns there if that
  // widget can still take it, else to this window.
  QWidget* last = top->focusWidget();
  QWidget* target = last != nullptr && last->isVisible() && last->isEnabled() ? last : widget_;
  top->raise();
  top->activateWindow();
  // Set now as well: the activation reaches the window later, and a widget of an inactive
  // window that is given the focus takes it when the window becomes active.
  target->setFocus(Qt::ActiveWindowFocusReason);
}

CWnd* CWnd::GetFocus() {
  return detail::WindowWidgetBase::OwnerOf(QApplication::focusWidget());
}

void CWnd::MoveWindow(int32_t x, int32_t y, int32_t width, int32_t height, bool repaint) {
  if (widget_ == nullptr)
    return;
  // A negative size is cut to 0: a width of -5 becomes 0.
  widget_->setGeometry(x, y, std::max(0, width), std::max(0, height));
  if (repaint)
    widget_->update();
}

void CWnd::MoveWindow(const CRect& rect, bool repaint) {
  MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWnd::GetClientRect(CRect* rect) const {
  if (rect == nullptr)
    return;
  *rect = widget_ ? CRect{0, 0, widget_->width(), widget_->height()} : CRect{};
}

void CWnd::GetWindowRect(CRect* rect) const {
  if (rect == nullptr)
    return;
  if (widget_ == nullptr) {
    *rect = {};
    return;
  }
  // The size is the widget's own, so the title bar and border of a top-level window lie outside
  // the rectangle.
  const QPoint origin = widget_->mapToGlobal(QPoint(0, 0));
  *rect =
      CRect{origin.x(), origin.y(), origin.x() + widget_->width(), origin.y() + widget_->height()};
}

void CWnd::ClientToScreen(CPoint* point) const {
  if (point != nullptr && widget_ != nullptr)
    *point = detail::FromQPoint(widget_->mapToGlobal(detail::ToQPoint(*point)));
}

void CWnd::ScreenToClient(CPoint* point) const {
  if (point != nullptr && widget_ != nullptr)
    *point = detail::FromQPoint(widget_->mapFromGlobal(detail::ToQPoint(*point)));
}

void CWnd::ClientToScreen(CRect* rect) const {
  if (rect == nullptr)
    return;
  // Both corners are converted on their own. Without a widget they come back unchanged, and so
  // does the rectangle.
  CPoint a = rect->TopLeft();
  CPoint b = rect->BottomRight();
  ClientToScreen(&a);
  ClientToScreen(&b);
  *rect = CRect{a.x, a.y, b.x, b.y};
}

void CWnd::ScreenToClient(CRect* rect) const {
  if (rect == nullptr)
    return;
  CPoint a = rect->TopLeft();
  CPoint b = rect->BottomRight();
  ScreenToClient(&a);
  ScreenToClient(&b);
  *rect = CRect{a.x, a.y, b.x, b.y};
}

void CWnd::SetFont(const CFont& font, bool redraw) {
  // Stored before the check, so that AttachWidget can apply it when the widget comes later.
  font_ = font;
  if (widget_ == nullptr)
    return;
  widget_->setFont(detail::MakeQFont(font.logFont(), nullptr));
  if (redraw)
    widget_->update();
}

CFont CWnd::GetFont() const {
  return font_.IsCreated() ? font_ : GetDefaultGuiFont();
}

void CWnd::SetColors(COLORREF text, COLORREF background) {
  if (widget_ == nullptr)
    return;
  QPalette palette = widget_->palette();
  const QColor fore = detail::ToQColor(text);
  const QColor back = detail::ToQColor(background);
  // Labels, input fields and buttons draw their text with different palette roles. Setting all
  // three makes one call work for each kind.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, fore);
  for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
    palette.setColor(role, back);
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(true);
}

void CWnd::SetWindowCursor(int32_t cursorId) {
  SetWindowCursor(cursorId == 0 ? HCURSOR{} : LoadCursor(cursorId));
}

void CWnd::SetWindowCursor(HCURSOR cursor) {
  // Remembered because AskCursor brings this cursor back once no handler sets one.
  ownCursor_ = cursor;
  if (widget_ == nullptr)
    return;
  detail::ClearSetCursor(*widget_);
  if (cursor == HCURSOR{}) {
    widget_->unsetCursor();
  } else {
    widget_->setCursor(detail::CursorOf(cursor));
  }
}

void CWnd::Invalidate(bool) {
  if (widget_ == nullptr)
    return;
  // Colours may depend on data that has just changed, so this window and its direct children ask
  // again before the repaint. Deeper windows are not asked.
  AskCtlColor();
  for (CWnd* child : children_)
    child->AskCtlColor();
  widget_->update();
}

std::optional<CBrush> CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
  return std::nullopt;
}

namespace {

// The colour kind a standard control asks for; nullopt for windows that do not ask.
std::optional<UINT> CtlColorKindOf(const QWidget* w) {
  // Check boxes and radio buttons ask as static controls, as on Windows, and not as buttons.
  if (qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w) ||
      qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
    return CTLCOLOR_STATIC;
  if (qobject_cast<const QPushButton*>(w))
    return CTLCOLOR_BTN;
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
      qobject_cast<const QComboBox*>(w))
    return CTLCOLOR_EDIT;
  if (qobject_cast<const QListWidget*>(w))
    return CTLCOLOR_LISTBOX;
  return std::nullopt;
}

constexpr COLORREF kNoTextColor = 0xFF000000;  // no COLORREF: the handler set none

}  // namespace

void CWnd::AskCtlColor() {
  // The question goes to the parent, so a window without one has nobody to ask. Windows with a
  // control_ object are left out.
  if (widget_ == nullptr || parent_ == nullptr || control_ != nullptr)
    return;
  const auto kind = CtlColorKindOf(widget_);
  if (!kind)
    return;
  CDC dc;
  // A marker colour tells a handler that chose black (0) from one that set nothing: RGB values
  // leave the top byte 0, so none of them equals the marker.
  dc.SetTextColor(kNoTextColor);
  const std::optional<CBrush> brush = parent_->OnCtlColor(&dc, this, *kind);
  const COLORREF text = dc.GetTextColor();
  // Without an answer the palette stays untouched, and colours given by SetColors survive.
  if (!brush && text == kNoTextColor)
    return;
  QPalette palette = widget_->palette();
  if (text != kNoTextColor) {
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(role, detail::ToQColor(text));
  }
  // Stays false when the handler set only a text colour or returned a brush without a colour; the
  // widget then does not fill its background.
  bool fill = false;
  if (brush && brush->color()) {
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
      palette.setColor(role, detail::ToQColor(*brush->color()));
    fill = true;
  }
  // Setting an equal palette would only cause needless change events and repainting.
  if (palette != widget_->palette())
    widget_->setPalette(palette);
  widget_->setAutoFillBackground(fill);
}

void CWnd::UpdateWindow() {
  if (widget_ != nullptr)
    widget_->repaint();
}

uintptr_t CWnd::SetTimer(uintptr_t id, uint32_t elapseMs) {
  if (widget_ == nullptr)
    return 0;
  // Setting an id that is already running restarts it. Without this the old Qt timer would keep
  // firing with no entry in timers_ to match it.
  KillTimer(id);
  // Qt takes a signed count: 0xFFFFFFFF is cut to 2147483647 ms instead of turning negative.
  const int qtId = widget_->startTimer(static_cast<int>(std::min<uint32_t>(elapseMs, INT32_MAX)));
  if (qtId == 0)
    return 0;
  timers_[id] = qtId;
  return id;
}

bool CWnd::KillTimer(uintptr_t id) {
  const auto it = timers_.find(id);
  if (it == timers_.end())
    return false;
  if (widget_ != nullptr)
    widget_->killTimer(it->second);
  timers_.erase(it);
  return true;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ui::SendMessage(hwnd_, message, wParam, lParam);
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ui::PostMessage(hwnd_, message, wParam, lParam);
}

int32_t CWnd::MessageBox(std::string_view text, std::string_view caption, uint32_t type) {
  return ShowMessageBox(MessageBoxRequest{hwnd_, std::string(text), std::string(caption), type});
}

bool CWnd::DestroyWindow() {
  if (widget_ == nullptr)
    return false;
  // Sent while the widget and the handle still exist, so a handler can read its controls one last
  // time.
  WindowProc(WM_DESTROY, 0, 0);
  QWidget* widget = widget_;
  if (widget == nullptr)  // the handler destroyed it
    return true;
  // The widget lives on until the event loop deletes it, so its timers have to be stopped by hand.
  for (const auto& [id, qtId] : timers_)
    widget->killTimer(qtId);
  timers_.clear();
  detail::UnregisterWindow(hwnd_);
  hwnd_ = {};
  widget_ = nullptr;
  control_ = nullptr;
  // From here on, events that still reach the widget find no owner and go to Qt alone.
  if (auto* base = dynamic_cast<detail::WindowWidgetBase*>(widget))
    base->Detach();
  widget->hide();
  // Often this runs inside the widget's own event, as when closeEvent leads to OnClose. Deleting
  // at once would return into a destroyed object, so the deletion waits for the event loop and the
  // widget is only hidden now.
  widget->deleteLater();
  return true;
}

bool CWnd::UpdateData(bool saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    // The first failure thrown ends the exchange. Fields handled before it keep their new values.
    DoDataExchange(&dx);
  } catch (const CDataExchange::Failure&) {
    return false;
  }
  return true;
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::LayoutRows(const std::vector<std::vector<CWnd*>>& rows) {
  if (widget_ == nullptr)
    return;
  // Qt refuses a second layout on a widget, so the old one goes first. Its widgets are not deleted
  // with it.
  delete widget_->layout();
  auto* column = new QVBoxLayout(widget_);
  for (const auto& row : rows) {
    auto* line = new QHBoxLayout;
    for (CWnd* w : row) {
      if (w != nullptr && w->widget() != nullptr)
        line->addWidget(w->widget());
    }
    // The stretch takes up the spare width and keeps the row to the left; the one after the last
    // row keeps the rows at the top.
    line->addStretch(1);
    column->addLayout(line);
  }
  column->addStretch(1);
}

void CWnd::SetTabOrder(const std::vector<CWnd*>& order) {
  // Links neighbours in pairs: A, B, C gives A to B, then B to C. Entries must not be null; one
  // without a widget drops the pairs it belongs to.
  for (size_t i = 1; i < order.size(); ++i) {
    if (order[i - 1]->widget() != nullptr && order[i]->widget() != nullptr)
      QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
  }
}

void CWnd::ModifyStyle(uint32_t remove, uint32_t add) {
  const uint32_t old = style_;
  // Removing comes first, so a bit named in both arguments ends up set: style 6, remove 2, add 1
  // gives 5.
  style_ = (style_ & ~remove) | add;
  if (style_ == old)
    return;
  // A window Tab stops at takes the keyboard focus; one without the bit takes it by click only.
  if (((old ^ style_) & WS_TABSTOP) != 0 && widget_ != nullptr)
    widget_->setFocusPolicy((style_ & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  OnStyleChanged(old);
}

void CWnd::OnStyleChanged(uint32_t) {}

void CWnd::OnMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler) {
  // One handler a message: a second registration replaces the first.
  messages_[message] = std::move(handler);
}

// The event functions below ask this first, so that a key or click without a handler stays with
// Qt.
bool CWnd::HasMessageHandler(UINT message) const {
  return messages_.count(message) != 0;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A registered handler takes the place of the default below: with one for WM_SIZE, OnSize is no
  // longer called unless the handler does so.
  if (const auto it = messages_.find(message); it != messages_.end()) {
    // Copied: the handler may replace entries of the map.
    const auto handler = it->second;
    return handler(wParam, lParam);
  }
  switch (message) {
    case WM_COMMAND:
      OnCommandMessage(wParam, lParam);
      return 0;
    case WM_SIZE:
      OnSize(static_cast<UINT>(wParam), LOWORD(static_cast<uintptr_t>(lParam)),
             HIWORD(static_cast<uintptr_t>(lParam)));
      return 0;
    case WM_TIMER:
      OnTimer(wParam);
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_CONTEXTMENU:
      // The halves are read as signed numbers, because a screen to the left of the main one has
      // negative coordinates: -5 travels as 65531 and comes back as -5.
      OnContextMenu(FromHandle(HwndFromParam(wParam)),
                    CPoint{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    default:
      return DefWindowProc(message, wParam, lParam);
  }
}

bool CWnd::PreTranslateMessage(MSG*) {
  return false;
}

LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM) {
  return 0;
}

void CWnd::OnPaint(CDC&) {}
void CWnd::OnSize(UINT, int32_t, int32_t) {}
void CWnd::OnTimer(uintptr_t) {}

void CWnd::OnClose() {
  DestroyWindow();
}

void CWnd::OnContextMenu(CWnd* window, CPoint screenPoint) {
  // As Windows does: a window that does not answer passes the request to its parent.
  if (parent_ != nullptr)
    parent_->WindowProc(
        WM_CONTEXTMENU, ToWParam(window ? window->GetSafeHwnd() : HWND{}),
        MAKELPARAM(static_cast<uint16_t>(screenPoint.x), static_cast<uint16_t>(screenPoint.y)));
}

bool CWnd::OnCommandMessage(WPARAM wParam, LPARAM) {
  // The low word is the command id, the high word the notification code. The sender's handle in
  // the second parameter is not used.
  return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), CmdKind::Execute, nullptr);
}

// A negative code means no notification; WindowEvents::Focus passes on codes from 0 up.
int32_t CWnd::FocusNotification(bool) const {
  return -1;
}

// Calls the parent directly, not through the queue, so it has reacted by the time this returns. Id
// 1001 with code 256 travels as 0x010003E9; an id wider than 16 bits would be cut.
void CWnd::NotifyParent(int32_t code) {
  if (parent_ != nullptr)
    parent_->WindowProc(WM_COMMAND,
                        MAKEWPARAM(static_cast<uint16_t>(id_), static_cast<uint16_t>(code)),
                        ToLParam(hwnd_));
}

int16_t GetKeyState(uint32_t virtualKey) {
  // Modifiers reported by the message code win over the live keyboard, which may have changed
  // since the key was pressed.
  const auto inFlight = detail::KeyModifiersInFlight();
  const Qt::KeyboardModifiers mods =
      inFlight ? Qt::KeyboardModifiers(*inFlight) : QGuiApplication::queryKeyboardModifiers();
  bool down = false;
  if (virtualKey == VK_SHIFT)
    down = mods.testFlag(Qt::ShiftModifier);
  if (virtualKey == VK_CONTROL)
    down = mods.testFlag(Qt::ControlModifier);
  if (virtualKey == VK_MENU)
    down = mods.testFlag(Qt::AltModifier);
  // -128 is 0xFF80 in 16 bits, so tests for a negative value and for the bit 0x8000 both see the
  // key as down. Keys other than the three above read as up.
  return down ? static_cast<int16_t>(-128) : static_cast<int16_t>(0);
}

namespace detail {

CWnd* WindowWidgetBase::OwnerOf(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    // A widget whose window has detached has no owner, so the search goes on to the widget above.
    if (const auto* base = dynamic_cast<const WindowWidgetBase*>(w); base && base->owner())
      return base->owner();
  }
  return nullptr;
}

void WindowWidgetBase::FocusControlAfter(QWidget& widget) {
  // The focus chain is a ring, so the walk ends when it comes back to the starting widget; the
  // focus then stays where it was.
  for (QWidget* next = widget.nextInFocusChain(); next != nullptr && next != &widget;
       next = next->nextInFocusChain()) {
    // Controls that take focus by click only are passed over, as their policy lacks the Tab bit.
    // Visibility is judged relative to the window, not by whether the window itself is on screen.
    if (next->window() == widget.window() && (next->focusPolicy() & Qt::TabFocus) != 0 &&
        next->isEnabled() && next->isVisibleTo(widget.window())) {
      next->setFocus(Qt::ShortcutFocusReason);
      return;
    }
  }
}

bool WindowEvents::Key(CWnd& window, QKeyEvent& event, bool down) {
  const uint32_t vk = VirtualKeyOf(event.key());
  // With Alt held a key is a system key (WM_SYSKEYDOWN), as on Windows.
  const bool system = (event.modifiers() & Qt::AltModifier) != 0 || vk == VK_MENU;
  const UINT message =
      system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  // A handler for the key message uses up the key: no WM_CHAR follows and Qt does not see it.
  if (vk != 0 && window.HasMessageHandler(message)) {
    window.WindowProc(message, vk, 1);
    return true;
  }
  if (down && window.HasMessageHandler(WM_CHAR) && !event.text().isEmpty()) {
    // One message for each UTF-16 unit, so a character outside the basic plane arrives as two.
    for (const QChar c : event.text())
      window.WindowProc(WM_CHAR, c.unicode(), 1);
    return true;
  }
  return false;
}

bool WindowEvents::Mouse(CWnd& window, QMouseEvent& event, UINT message) {
  // With a handler present the event does not reach Qt's own handling, whatever the handler
  // returns.
  if (!window.HasMessageHandler(message))
    return false;
  const WPARAM keys = MouseKeys(event);
  const QPoint p = event.position().toPoint();
  window.WindowProc(message, keys,
                    MAKELPARAM(static_cast<uint16_t>(p.x()), static_cast<uint16_t>(p.y())));
  return true;
}

void WindowEvents::Focus(CWnd& window, bool gained) {
  const UINT message = gained ? WM_SETFOCUS : WM_KILLFOCUS;
  if (window.HasMessageHandler(message))
    window.WindowProc(message, 0, 0);
  // The notification to the parent comes in addition to the window's own handler, and after it.
  if (const int32_t code = window.FocusNotification(gained); code >= 0)
    window.NotifyParent(code);
}

bool WindowEvents::ContextMenu(CWnd& window, QContextMenuEvent& event) {
  for (CWnd* w = &window; w != nullptr; w = w->GetParent()) {
    if (w->HasMessageHandler(WM_CONTEXTMENU)) {
      const QPoint p = event.globalPos();
      // The parameter names the window that was clicked, even when a parent further up answers.
      w->WindowProc(WM_CONTEXTMENU, ToWParam(window.GetSafeHwnd()),
                    MAKELPARAM(static_cast<uint16_t>(p.x()), static_cast<uint16_t>(p.y())));
      return true;
    }
  }
  return false;
}

void WindowEvents::Paint(CWnd& window, QWidget& widget, QPaintEvent&) {
  // Standard controls have already been drawn by Qt; only windows marked by SetPaintsItself get a
  // device context.
  if (!window.paintsItself_)
    return;
  QPainter painter(&widget);
  CPaintDC dc(&painter, &widget);
  window.OnPaint(dc);
}

void WindowEvents::Resize(CWnd& window, QResizeEvent& event) {
  // A size of 800 by 600 travels as 0x02580320, the width in the low word. A maximised window is
  // reported as restored too.
  window.WindowProc(WM_SIZE, SIZE_RESTORED,
                    MAKELPARAM(static_cast<uint16_t>(event.size().width()),
                               static_cast<uint16_t>(event.size().height())));
}

bool WindowEvents::Timer(CWnd& window, int qtTimerId) {
  for (const auto& [id, qtId] : window.timers_) {
    if (qtId == qtTimerId) {
      window.WindowProc(WM_TIMER, id, 0);
      // Leaves the loop straight after the call, because the handler may set or kill timers and so
      // change the map being walked.
      return true;
    }
  }
  return false;
}

bool WindowEvents::Close(CWnd& window) {
  window.WindowProc(WM_CLOSE, 0, 0);
  // Tells that the message was delivered, not that the window closed.
  return true;
}

void WindowEvents::Gone(CWnd& window) {
  // The widget is already in its destructor, so the window may only forget it.
  window.WidgetGone();
}

void WindowEvents::Shown(CWnd& window) {
  window.AskCtlColor();
}

namespace {
CWnd* cursorTarget = nullptr;  // user-interface thread only
}  // namespace

CWnd* CursorTarget() {
  return cursorTarget;
}

void SetCursorTarget(CWnd* window) {
  cursorTarget = window;
}

void WindowEvents::AskCursor(CWnd& window) {
  QWidget* widget = window.widget();
  if (widget == nullptr)
    return;
  // The handle is kept because a handler may destroy the window; looking it up afterwards gives
  // null where the reference would dangle.
  const HWND hwnd = window.GetSafeHwnd();
  SetCursorTarget(&window);
  bool answered = false;
  // Climbs until a handler returns nonzero. The handle of the window under the mouse is passed at
  // each level.
  for (CWnd* w = &window; w != nullptr && !answered; w = w->GetParent()) {
    if (w->HasMessageHandler(WM_SETCURSOR))
      answered =
          w->WindowProc(WM_SETCURSOR, ToWParam(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)) != 0;
  }
  SetCursorTarget(nullptr);
  // Nobody set a cursor this time: the window's own shows again.
  CWnd* still = CWnd::FromHandle(hwnd);
  // Restores only if an earlier handler's cursor is still in place, so ordinary mouse moves do not
  // set the cursor again and again.
  if (!answered && still != nullptr && still->widget() != nullptr &&
      detail::HasSetCursor(*still->widget())) {
    detail::ClearSetCursor(*still->widget());
    if (still->ownCursor_ == HCURSOR{}) {
      still->widget()->unsetCursor();
    } else {
      still->widget()->setCursor(detail::CursorOf(still->ownCursor_));
    }
  }
}

}  // namespace detail
}  // namespace ui
