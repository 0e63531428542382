#include "platform/ui/Static.h"

#include <QDialog>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QShortcutEvent>

#include <utility>

#include "platform/ui/WindowWidget.h"
#include "platform/ui/controls/ControlWidgets.h"

namespace ui {
namespace {

class StaticWidget : public detail::WindowWidget<QLabel> {
 public:
  StaticWidget(CWnd* owner, QWidget* parent, bool notify)
      : WindowWidget<QLabel>(owner, parent), notify_(notify) {}
  void SetDrawsItself(bool on) {
    drawsItself_ = on;
    update();
  }

 protected:
  bool event(QEvent* e) override {
    // The text as set (with its "&") is kept in this property by CWnd::SetWindowText.
    if (e->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "nuvoText") {
      GrabAccessKey();
    } else if (e->type() == QEvent::Shortcut && accessKey_ != 0 &&
               static_cast<QShortcutEvent*>(e)->shortcutId() == accessKey_) {
      FocusNextControl();
      return true;
    }
    return WindowWidget<QLabel>::event(e);
  }
  void paintEvent(QPaintEvent* e) override {
    if (!drawsItself_)
      return WindowWidget<QLabel>::paintEvent(e);
    if (owner_ != nullptr)
      detail::WindowEvents::Paint(*owner_, *this, *e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    WindowWidget<QLabel>::mouseReleaseEvent(e);
    if (notify_ && owner_ != nullptr && e->button() == Qt::LeftButton)
      owner_->GetParent()->SendMessage(
          WM_COMMAND, MAKEWPARAM(static_cast<uint16_t>(owner_->GetDlgCtrlID()), STN_CLICKED),
          ToLParam(owner_->GetSafeHwnd()));
  }

 private:
  // In a dialog a caption's access key ("掛 率(&K)": Alt+K) takes the focus to the control
  // after it, as the dialog manager does. On a form the frame's menus keep their Alt keys.
  void GrabAccessKey() {
    if (accessKey_ != 0)
      releaseShortcut(std::exchange(accessKey_, 0));
    if (property("nuvoNoPrefix").toBool() || qobject_cast<QDialog*>(window()) == nullptr)
      return;
    const QKeySequence key = QKeySequence::mnemonic(property("nuvoText").toString());
    if (!key.isEmpty())
      accessKey_ = grabShortcut(key);
  }
  // The next control in the tab order that takes the focus.
  void FocusNextControl() {
    for (QWidget* next = nextInFocusChain(); next != nullptr && next != this;
         next = next->nextInFocusChain()) {
      if (next->window() == window() && (next->focusPolicy() & Qt::TabFocus) != 0 &&
          next->isEnabled() && next->isVisibleTo(window())) {
        next->setFocus(Qt::ShortcutFocusReason);
        return;
      }
    }
  }

  bool notify_;
  bool drawsItself_ = false;
  int accessKey_ = 0;
};

}  // namespace

bool CStatic::Create(std::string_view text, uint32_t style, const CRect& rect, CWnd* parent,
                     int32_t id) {
  if (widget() != nullptr)
    return false;
  auto* label = new StaticWidget(this, parent ? parent->widget() : nullptr,
                                 (style & SS_NOTIFY) != 0 && parent != nullptr);
  label->setTextFormat(Qt::PlainText);
  if (style & SS_NOPREFIX)
    label->setProperty("nuvoNoPrefix", true);
  AttachWidget(label, parent, id);
  SetStyle(style);
  ApplyStyle();
  SetWindowText(text);
  PlaceCreated(rect, parent);
  return true;
}

void CStatic::ApplyStyle() {
  auto* label = dynamic_cast<StaticWidget*>(widget());
  if (label == nullptr)
    return;
  const uint32_t style = GetStyle();
  const bool multiLine = (style & SS_EDITCONTROL) != 0;
  const Qt::Alignment vertical = multiLine ? Qt::AlignTop : Qt::AlignVCenter;
  label->setWordWrap(multiLine);
  if ((style & 0x3) == SS_CENTER) {
    label->setAlignment(Qt::AlignHCenter | vertical);
  } else if ((style & 0x3) == SS_RIGHT) {
    label->setAlignment(Qt::AlignRight | vertical);
  } else {
    label->setAlignment(Qt::AlignLeft | vertical);
  }
  label->setFrameStyle((style & SS_SUNKEN) ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  const bool ownerDraw = (style & SS_TYPEMASK) == SS_OWNERDRAW;
  label->SetDrawsItself(ownerDraw || drawsItself_);
  SetPaintsItself(ownerDraw || drawsItself_);
}

void CStatic::OnStyleChanged(uint32_t) {
  ApplyStyle();
}

void CStatic::SetDrawsItself(bool on) {
  drawsItself_ = on;
  ApplyStyle();
}

void CStatic::OnPaint(CDC& dc) {
  if ((GetStyle() & SS_TYPEMASK) != SS_OWNERDRAW)
    return;
  CRect client;
  GetClientRect(&client);
  DrawItem(dc, client);
}

void CStatic::DrawItem(CDC&, const CRect&) {}

HICON CStatic::SetIcon(HICON icon) {
  const HICON previous = icon_;
  icon_ = icon;
  if (auto* label = qobject_cast<QLabel*>(widget())) {
    const QIcon image = detail::IconOf(icon);
    if (image.isNull()) {
      label->setPixmap(QPixmap());
    } else {
      label->setPixmap(image.pixmap(label->size()));
    }
  }
  return previous;
}

}  // namespace ui
