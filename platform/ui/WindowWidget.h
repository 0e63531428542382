// Inside the layer only: the Qt widgets under CWnds. Each is a Qt widget class with a link back
// to its CWnd, through which Qt's events become the window's messages.
#pragma once

#include <QAbstractButton>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDynamicPropertyChangeEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QShortcutEvent>
#include <QShowEvent>
#include <QTimerEvent>
#include <QWidget>

#include <type_traits>
#include <utility>

#include "platform/ui/Messages.h"

namespace ui {
class CWnd;
}

namespace ui::detail {

// What the widgets tell their windows (CWnd's friend).
struct WindowEvents {
  static bool Key(CWnd& window, QKeyEvent& event, bool down);
  static bool Mouse(CWnd& window, QMouseEvent& event, UINT message);
  static void Focus(CWnd& window, bool gained);
  static bool ContextMenu(CWnd& window, QContextMenuEvent& event);
  static void Paint(CWnd& window, QWidget& widget, QPaintEvent& event);
  static void Resize(CWnd& window, QResizeEvent& event);
  static bool Timer(CWnd& window, int qtTimerId);
  static bool Close(CWnd& window);
  static void Gone(CWnd& window);
  // The widget is about to show: a control asks for its colours (CWnd::OnCtlColor).
  static void Shown(CWnd& window);
  // The mouse moved over the window: WM_SETCURSOR up through its parents (Cursor.h).
  static void AskCursor(CWnd& window);
};

class WindowWidgetBase {
 public:
  explicit WindowWidgetBase(CWnd* owner) : owner_(owner) {}
  virtual ~WindowWidgetBase() = default;
  CWnd* owner() const { return owner_; }
  // The window lets go (it is being destroyed and deletes the widget itself).
  void Detach() { owner_ = nullptr; }

  // The CWnd of `widget`, or of the nearest widget above it that has one.
  static CWnd* OwnerOf(const QWidget* widget);
  // A caption's access key in a dialog: the focus goes to the next control in the tab order
  // after `widget` that takes it, as the dialog manager does.
  static void FocusControlAfter(QWidget& widget);

 protected:
  CWnd* owner_;
};

template <class QtBase>
class WindowWidget : public QtBase, public WindowWidgetBase {
 public:
  template <class... Args>
  explicit WindowWidget(CWnd* owner, Args&&... args)
      : QtBase(std::forward<Args>(args)...), WindowWidgetBase(owner) {}
  ~WindowWidget() override {
    if (owner_ != nullptr)
      WindowEvents::Gone(*owner_);
  }

  // Frames route Qt's close to the window, which decides (WM_CLOSE).
  void RouteClose(bool on) { routeClose_ = on; }

 protected:
  bool event(QEvent* e) override {
    if constexpr (std::is_base_of_v<QAbstractButton, QtBase>) {
      // The access key ("登録(&S)": Alt+S) presses the button at once, as on Windows (Qt would
      // animate the press and click a tenth of a second later).
      if (e->type() == QEvent::Shortcut && this->isEnabled()) {
        this->setFocus(Qt::ShortcutFocusReason);
        this->click();
        return true;
      }
    }
    return QtBase::event(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (owner_ != nullptr && WindowEvents::Key(*owner_, *e, true))
      return;
    QtBase::keyPressEvent(e);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if (owner_ != nullptr && WindowEvents::Key(*owner_, *e, false))
      return;
    QtBase::keyReleaseEvent(e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    const UINT m = e->button() == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    if (owner_ != nullptr && WindowEvents::Mouse(*owner_, *e, m))
      return;
    QtBase::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const UINT m = e->button() == Qt::RightButton ? WM_RBUTTONUP : WM_LBUTTONUP;
    if (owner_ != nullptr && WindowEvents::Mouse(*owner_, *e, m))
      return;
    QtBase::mouseReleaseEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (owner_ != nullptr && e->button() == Qt::LeftButton &&
        WindowEvents::Mouse(*owner_, *e, WM_LBUTTONDBLCLK))
      return;
    QtBase::mouseDoubleClickEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (owner_ != nullptr && WindowEvents::Mouse(*owner_, *e, WM_MOUSEMOVE))
      return;
    QtBase::mouseMoveEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    QtBase::focusInEvent(e);
    if (owner_ != nullptr)
      WindowEvents::Focus(*owner_, true);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QtBase::focusOutEvent(e);
    if (owner_ != nullptr)
      WindowEvents::Focus(*owner_, false);
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (owner_ != nullptr && WindowEvents::ContextMenu(*owner_, *e))
      return;
    QtBase::contextMenuEvent(e);
  }
  void paintEvent(QPaintEvent* e) override {
    QtBase::paintEvent(e);
    if (owner_ != nullptr)
      WindowEvents::Paint(*owner_, *this, *e);
  }
  void resizeEvent(QResizeEvent* e) override {
    QtBase::resizeEvent(e);
    if (owner_ != nullptr)
      WindowEvents::Resize(*owner_, *e);
  }
  void showEvent(QShowEvent* e) override {
    if (owner_ != nullptr)
      WindowEvents::Shown(*owner_);
    QtBase::showEvent(e);
  }
  void timerEvent(QTimerEvent* e) override {
    if (owner_ != nullptr && WindowEvents::Timer(*owner_, e->timerId()))
      return;
    QtBase::timerEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (routeClose_ && owner_ != nullptr) {
      // The window closes itself (or not) in its WM_CLOSE handler.
      e->ignore();
      WindowEvents::Close(*owner_);
      return;
    }
    QtBase::closeEvent(e);
  }

 private:
  bool routeClose_ = false;
};

// A caption (a label, a frame's title) in a dialog: its access key ("掛 率(&K)": Alt+K) takes the
// focus to the control after it, as the dialog manager does. The text as set, with its "&", is
// kept in the property "nuvoText" by CWnd::SetWindowText; "nuvoNoPrefix" keeps the "&" a letter.
// On a form the frame's menus keep their Alt keys.
template <class QtBase>
class CaptionWidget : public WindowWidget<QtBase> {
 public:
  using WindowWidget<QtBase>::WindowWidget;

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "nuvoText") {
      GrabAccessKey();
    } else if (e->type() == QEvent::Shortcut && accessKey_ != 0 &&
               static_cast<QShortcutEvent*>(e)->shortcutId() == accessKey_) {
      WindowWidgetBase::FocusControlAfter(*this);
      return true;
    }
    return WindowWidget<QtBase>::event(e);
  }

 private:
  void GrabAccessKey() {
    if (accessKey_ != 0)
      this->releaseShortcut(std::exchange(accessKey_, 0));
    if (this->property("nuvoNoPrefix").toBool() ||
        qobject_cast<QDialog*>(this->window()) == nullptr)
      return;
    const QKeySequence key = QKeySequence::mnemonic(this->property("nuvoText").toString());
    if (!key.isEmpty())
      accessKey_ = this->grabShortcut(key);
  }

  int accessKey_ = 0;
};

}  // namespace ui::detail
