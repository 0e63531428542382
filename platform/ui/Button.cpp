#include "platform/ui/Button.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/WindowWidget.h"

namespace ui {
namespace {

// A frame over controls: its caption's access key ("印字要・不要(&G):") takes the focus in a
// dialog to the control after it. The controls inside are the dialog's own, not the frame's
// children, which Qt's frame would look for; the title it shows has no "&" (CWnd::SetWindowText).
using GroupBoxWidget = detail::CaptionWidget<QGroupBox>;

}  // namespace

bool CButton::Create(std::string_view text, uint32_t style, const CRect& rect, CWnd* parent,
                     int32_t id) {
  if (widget() != nullptr)
    return false;
  QWidget* parentWidget = parent ? parent->widget() : nullptr;
  QAbstractButton* button = nullptr;
  switch (style & BS_TYPEMASK) {
    case BS_GROUPBOX:
      return CreateGroupBox(text, style, rect, parent, id);
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
      auto* check = new detail::WindowWidget<QCheckBox>(this, parentWidget);
      const uint32_t type = style & BS_TYPEMASK;
      check->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
      button = check;
      break;
    }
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
  PlaceCreated(rect, parent);
  return true;
}

bool CButton::CreateGroupBox(std::string_view text, uint32_t style, const CRect& rect, CWnd* parent,
                             int32_t id) {
  auto* box = new GroupBoxWidget(this, parent ? parent->widget() : nullptr);
  box->setFocusPolicy(Qt::NoFocus);
  // A frame only: the controls inside are the dialog's, placed over it, and clicks go to them.
  box->setAttribute(Qt::WA_TransparentForMouseEvents);
  AttachWidget(box, parent, id);
  SetStyle(style);
  SetWindowText(text);
  PlaceCreated(rect, parent);
  if (parent != nullptr)
    box->lower();
  return true;
}

int32_t CButton::GetCheck() const {
  if (auto* check = qobject_cast<const QCheckBox*>(widget()); check && check->isTristate()) {
    switch (check->checkState()) {
      case Qt::Checked:
        return BST_CHECKED;
      case Qt::PartiallyChecked:
        return BST_INDETERMINATE;
      default:
        return BST_UNCHECKED;
    }
  }
  auto* button = qobject_cast<const QAbstractButton*>(widget());
  return button != nullptr && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int32_t check) {
  if (auto* box = qobject_cast<QCheckBox*>(widget()); box && box->isTristate()) {
    box->setCheckState(check == BST_CHECKED         ? Qt::Checked
                       : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
    return;
  }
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
