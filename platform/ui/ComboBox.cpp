/*
 * Wraps a QComboBox as a control window: Create builds it and turns the user's signals into
 * notifications to the parent, and SetCurSel selects without sending one.
 */
#include "platform/ui/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/WindowWidget.h"

namespace ui {
namespace {

QComboBox* Combo(const CWnd& w) {
  return qobject_cast<QComboBox*>(w.widget());
}

}  // namespace

bool CComboBox::Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id) {
  if (widget() != nullptr)
    return false;
  auto* combo = new detail::WindowWidget<QComboBox>(this, parent ? parent->widget() : nullptr);
  // CBS_DROPDOWNLIST (3) contains the bit of CBS_DROPDOWN (2), so both low bits are compared; a
  // plain bit test would make both styles editable. This must come before lineEdit() is asked for
  // below, which is null on a combo that is not editable.
  combo->setEditable((style & 0x3) == CBS_DROPDOWN);
  combo->setInsertPolicy(QComboBox::NoInsert);
  AttachWidget(combo, parent, id);
  QObject::connect(combo, &QComboBox::activated, combo, [this] { NotifyParent(CBN_SELCHANGE); });
  if (QLineEdit* edit = combo->lineEdit())
    QObject::connect(edit, &QLineEdit::textEdited, combo, [this] { NotifyParent(CBN_EDITCHANGE); });
  PlaceCreated(rect, parent);
  return true;
}

int32_t CComboBox::SetCurSel(int32_t index) {
  QComboBox* c = Combo(*this);
  if (c == nullptr || index >= c->count() || index < -1)
    return CB_ERR;
  // The program's selection: no CBN_SELCHANGE (activated is the user's alone).
  c->setCurrentIndex(index);
  // Clearing with -1 succeeds and still answers CB_ERR.
  return index < 0 ? CB_ERR : index;
}

int32_t CComboBox::FocusNotification(bool gained) const {
  return gained ? CBN_SETFOCUS : CBN_KILLFOCUS;
}

}  // namespace ui
