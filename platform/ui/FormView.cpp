#include "platform/ui/FormView.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QWidget>

#include "platform/ui/Messages.h"

namespace ui {

bool CFormView::Create(CWnd* parent, UINT id, CCreateContext* context) {
  if (!CView::Create(parent, id, context))
    return false;
  widget()->setAutoFillBackground(true);
  OnCreateControls();
  return true;
}

void CFormView::OnInitialUpdate() {
  UpdateData(false);
  CView::OnInitialUpdate();
}

void CFormView::OnCreateControls() {}

bool CFormView::PreTranslateMessage(MSG* msg) {
  if (msg == nullptr || msg->message != WM_SYSKEYDOWN || widget() == nullptr ||
      GetKeyState(VK_CONTROL) < 0)
    return CView::PreTranslateMessage(msg);
  const auto key = static_cast<uint32_t>(msg->wParam);
  if (key < 'A' || key > 'Z')
    return CView::PreTranslateMessage(msg);
  const QKeySequence pressed(static_cast<int>(Qt::ALT) | static_cast<int>(Qt::Key_A + (key - 'A')));
  QWidget* form = widget();
  for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
    if (button->window() != form->window() || !button->isEnabled() || !button->isVisibleTo(form) ||
        QKeySequence::mnemonic(button->text()) != pressed)
      continue;
    const QRect place(button->mapTo(form, QPoint(0, 0)), button->size());
    if (place.isEmpty() || !form->rect().intersects(place))
      continue;
    button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
  }
  return CView::PreTranslateMessage(msg);
}

}  // namespace ui
