#include "platform/ui/Button.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/WindowWidget.h"

namespace ui {

bool CButton::Create(std::string_view text, uint32_t style, const CRect& rect, CWnd* parent,
                     int32_t id) {
  if (widget() != nullptr)
    return false;
  QWidget* parentWidget = parent ? parent->widget() : nullptr;
  if ((style & BS_TYPEMASK) == BS_GROUPBOX)
    return CreateGroupBox(text, style, rect, parent, parentWidget, id);
  QAbstractButton* button = nullptr;
  switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
      button = new detail::WindowWidget<QCheckBox>(this, parentWidget);
      break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      button = new detail::WindowWidget<QRadioButton>(this, parentWidget);
      break;
    default: {
      auto* push = new detail::WindowWidget<QPushButton>(this, parentWidget);
      // Only the default button answers Enter; others do not take it as a click.
      push->setAutoDefault(false);
      push->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
      button = push;
      break;
    }
  }
  AttachWidget(button, parent, id);
  SetStyle(style);
  QObject::connect(button, &QAbstractButton::clicked, button, [this] { NotifyParent(0); });
  SetWindowText(text);
  if (!rect.IsRectEmpty())
    MoveWindow(rect);
  if (parent != nullptr)
    button->show();
  return true;
}

bool CButton::CreateGroupBox(std::string_view text, uint32_t style, const CRect& rect, CWnd* parent,
                             QWidget* parentWidget, int32_t id) {
  auto* box = new detail::WindowWidget<QGroupBox>(this, parentWidget);
  AttachWidget(box, parent, id);
  SetStyle(style);
  box->setTitle(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  if (!rect.IsRectEmpty())
    MoveWindow(rect);
  // Behind the controls it frames, so that they keep their clicks.
  box->lower();
  if (parent != nullptr)
    box->show();
  return true;
}

int32_t CButton::GetCheck() const {
  auto* button = qobject_cast<const QAbstractButton*>(widget());
  return button != nullptr && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int32_t check) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget()))
    button->setChecked(check == BST_CHECKED);
}

void CButton::Click() {
  if (auto* button = qobject_cast<QAbstractButton*>(widget()))
    button->click();
}

int32_t CButton::FocusNotification(bool gained) const {
  return gained ? BN_SETFOCUS : BN_KILLFOCUS;
}

}  // namespace ui
