// Inside the layer only: what the Qt widgets of the maker's controls share (stock properties,
// the font object, the key-navigation report) and the factories CWnd::CreateControl calls.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

#include <optional>
#include <string>
#include <utility>

#include "platform/ui/QtConvert.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WindowWidget.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/controls/FontDisp.h"
#include "platform/ui/controls/MakerControls.h"
#include "platform/ui/controls/ResourceIcons.h"

namespace ui::detail {

QIcon IconOf(HICON icon);

inline COLORREF ColorOfOle(OLE_COLOR color) {
  return (color & kOleSystemColor) ? GetSysColor(static_cast<int32_t>(color & 0xFF))
                                   : static_cast<COLORREF>(color & 0xFFFFFF);
}

// A navigation key (MakerControls.h) and whether Shift is held.
struct NavigationKey {
  uint32_t vk;
  bool shift;
  bool forward;
};
// The navigation key `event` is, if any; Left and Right only when `atStart` / `atEnd`.
std::optional<NavigationKey> NavigationKeyOf(const QKeyEvent& event, bool atStart, bool atEnd);
// Sends NUVM_KEYNAVIGATE for `key` to the parent of `control`; true when the parent took it.
bool ReportNavigationKey(CWnd* control, const NavigationKey& key);
// Shift state as the controls' key events carry it: 1 Shift, 2 Ctrl, 4 Alt.
int32_t ShiftStateOf(Qt::KeyboardModifiers modifiers);

// `e` as a Tab or Shift+Tab key press, else nullptr. Qt moves the focus on these before the
// widget sees them; the controls take them first and move the focus their own way.
inline QKeyEvent* TabKeyPressOf(QEvent* e) {
  if (e->type() != QEvent::KeyPress)
    return nullptr;
  auto* key = static_cast<QKeyEvent*>(e);
  return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ? key : nullptr;
}

// The widget of a control with its stock properties. `Interface` derives from IMakerControl.
template <class QtBase, class Interface>
class MakerControlWidget : public WindowWidget<QtBase>, public Interface {
 public:
  MakerControlWidget(CWnd* owner, QWidget* parent) : WindowWidget<QtBase>(owner, parent) {}
  ~MakerControlWidget() override {
    if (font_)
      font_->Unadvise(this);
  }

  com::ComPtr<IFontDisp> GetFont() override {
    if (!font_)
      AdoptFont(CreateFontDisp(this->owner_ ? this->owner_->GetFont().logFont()
                                            : GetDefaultGuiFont().logFont()));
    return font_;
  }
  void SetFont(IFontDisp* font) override { AdoptFont(com::ComPtr<IFontDisp>(font)); }
  OLE_COLOR GetBackColor() const override { return back_.value_or(kOleSystemColor | COLOR_WINDOW); }
  void SetBackColor(OLE_COLOR color) override {
    back_ = color;
    ApplyColors();
  }
  OLE_COLOR GetForeColor() const override {
    return fore_.value_or(kOleSystemColor | COLOR_WINDOWTEXT);
  }
  void SetForeColor(OLE_COLOR color) override {
    fore_ = color;
    ApplyColors();
  }
  int32_t GetBackStyle() const override { return backStyle_; }
  void SetBackStyle(int32_t style) override {
    backStyle_ = style;
    this->setAutoFillBackground(style != 0 && back_.has_value());
  }
  int32_t GetBorderStyle() const override { return borderStyle_; }
  void SetBorderStyle(int32_t style) override {
    borderStyle_ = style;
    BorderChanged();
  }
  bool GetTabStop() const override { return (this->focusPolicy() & Qt::TabFocus) != 0; }
  void SetTabStop(bool on) override { this->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }
  int16_t GetAppearance() const override { return appearance_; }
  void SetAppearance(int16_t appearance) override {
    appearance_ = appearance;
    BorderChanged();
  }

 protected:
  CWnd* Owner() const { return this->owner_; }
  // For event(): hands a Tab or Shift+Tab key press to keyPressEvent; true when `e` was one.
  bool TabToKeyPress(QEvent* e) {
    QKeyEvent* key = TabKeyPressOf(e);
    if (key != nullptr)
      this->keyPressEvent(key);
    return key != nullptr;
  }
  // A control whose frame follows BorderStyle and Appearance redraws it.
  virtual void BorderChanged() { this->update(); }
  // The font changed (the object given, or a property of it).
  virtual void FontChanged(const QFont& font) { this->setFont(font); }

 private:
  void AdoptFont(com::ComPtr<IFontDisp> font) {
    if (font_)
      font_->Unadvise(this);
    font_ = std::move(font);
    if (!font_)
      return;
    font_->Advise(this, [this] { FontChanged(MakeQFont(font_->ToLogFont(96), nullptr)); });
    FontChanged(MakeQFont(font_->ToLogFont(96), nullptr));
  }
  void ApplyColors() {
    QPalette palette = this->palette();
    if (back_) {
      const QColor c = ToQColor(ColorOfOle(*back_));
      for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, c);
    }
    if (fore_) {
      const QColor c = ToQColor(ColorOfOle(*fore_));
      for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, c);
    }
    this->setPalette(palette);
    this->setAutoFillBackground(backStyle_ != 0 && back_.has_value());
  }

  com::ComPtr<IFontDisp> font_;
  std::optional<OLE_COLOR> back_;
  std::optional<OLE_COLOR> fore_;
  int32_t backStyle_ = 1;
  int32_t borderStyle_ = 1;
  int16_t appearance_ = 1;
};

struct MadeControl {
  QWidget* widget = nullptr;
  IMakerControl* control = nullptr;
};
// A control's widget, made under `parent` for `owner`: the widget is its own control.
template <class Widget>
MadeControl MakeControlOf(CWnd* owner, QWidget* parent) {
  auto* widget = new Widget(owner, parent);
  return {widget, widget};
}
MadeControl MakeButtonControl(CWnd* owner, QWidget* parent);
MadeControl MakeDateControl(CWnd* owner, QWidget* parent);
MadeControl MakeEditControl(CWnd* owner, QWidget* parent);
MadeControl MakeNumSetControl(CWnd* owner, QWidget* parent);
MadeControl MakeGridControl(CWnd* owner, QWidget* parent);
MadeControl MakeFileControl(CWnd* owner, QWidget* parent);

}  // namespace ui::detail
