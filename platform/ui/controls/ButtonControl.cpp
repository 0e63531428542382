/*
 * Puts a Qt push button behind the control interface. Presses end in Qt's clicked signal, which
 * raises Click on the owner's parent window. Tab and the arrows go to Navigate instead, which
 * offers the key to the parent first and moves the focus only when it is not taken.
 */
#include "platform/ui/controls/ButtonControl.h"

#include <QPushButton>

#include "platform/ui/controls/ControlWidgets.h"

namespace ui::detail {
namespace {

class ButtonWidget : public MakerControlWidget<QPushButton, INuvButtonControl> {
 public:
  ButtonWidget(CWnd* owner, QWidget* parent) : MakerControlWidget(owner, parent) {
    // In a dialog Qt makes push buttons auto-default, so Enter pressed in another field could
    // press this one.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
      if (Owner() != nullptr)
        FireControlEvent<ButtonEvents::Click>(*Owner());
    });
  }

  std::string GetText() const override { return FromQString(text()); }
  void SetText(std::string_view text) override { setText(ToQString(text)); }
  bool GetShowIcon() const override { return showIcon_; }
  void SetShowIcon(bool show) override {
    showIcon_ = show;
    ShowIcon();
  }
  void SetIcon(HICON icon) override {
    icon_ = icon;
    ShowIcon();
  }

 protected:
  bool event(QEvent* e) override {
    if (QKeyEvent* key = TabKeyPressOf(e)) {
      Navigate(*key);
      return true;
    }
    return MakerControlWidget::event(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == 0) {
      click();
      return;
    }
    // Left to the base class, the arrows would move the focus without the parent being asked.
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right || e->key() == Qt::Key_Up ||
        e->key() == Qt::Key_Down) {
      Navigate(*e);
      return;
    }
    MakerControlWidget::keyPressEvent(e);
  }

 private:
  void Navigate(const QKeyEvent& e) {
    // A button has no caret, so both edge flags are true and Left and Right navigate at once.
    const auto key = NavigationKeyOf(e, true, true);
    if (!key)
      return;
    if (ReportNavigationKey(Owner(), *key))
      return;
    focusNextPrevChild(key->forward);
  }
  // icon_ is kept while hidden, so SetIcon and SetShowIcon may come in either order.
  void ShowIcon() { setIcon(showIcon_ ? IconOf(icon_) : QIcon()); }

  HICON icon_{};
  bool showIcon_ = false;
};

}  // namespace

MadeControl MakeButtonControl(CWnd* owner, QWidget* parent) {
  return MakeControlOf<ButtonWidget>(owner, parent);
}

}  // namespace ui::detail
