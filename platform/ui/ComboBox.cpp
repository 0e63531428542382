#include "platform/ui/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/ItemTextSearch.h"
#include "platform/ui/QtConvert.h"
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
  combo->setEditable((style & 0x3) == CBS_DROPDOWN);
  combo->setInsertPolicy(QComboBox::NoInsert);
  AttachWidget(combo, parent, id);
  QObject::connect(combo, &QComboBox::activated, combo, [this] { NotifyParent(CBN_SELCHANGE); });
  if (QLineEdit* edit = combo->lineEdit())
    QObject::connect(edit, &QLineEdit::textEdited, combo, [this] { NotifyParent(CBN_EDITCHANGE); });
  PlaceCreated(rect, parent);
  return true;
}

int32_t CComboBox::AddString(std::string_view text) {
  QComboBox* c = Combo(*this);
  if (c == nullptr)
    return CB_ERR;
  c->addItem(detail::ToQString(text));
  return static_cast<int32_t>(c->count() - 1);
}

int32_t CComboBox::InsertString(int32_t index, std::string_view text) {
  QComboBox* c = Combo(*this);
  if (c == nullptr)
    return CB_ERR;
  const int at = index < 0 || index > c->count() ? c->count() : index;
  c->insertItem(at, detail::ToQString(text));
  return at;
}

int32_t CComboBox::DeleteString(int32_t index) {
  QComboBox* c = Combo(*this);
  if (c == nullptr || index < 0 || index >= c->count())
    return CB_ERR;
  c->removeItem(index);
  return static_cast<int32_t>(c->count());
}

void CComboBox::ResetContent() {
  if (QComboBox* c = Combo(*this))
    c->clear();
}

int32_t CComboBox::GetCount() const {
  QComboBox* c = Combo(*this);
  return c ? static_cast<int32_t>(c->count()) : 0;
}

int32_t CComboBox::GetCurSel() const {
  QComboBox* c = Combo(*this);
  return c ? c->currentIndex() : CB_ERR;
}

int32_t CComboBox::SetCurSel(int32_t index) {
  QComboBox* c = Combo(*this);
  if (c == nullptr || index >= c->count() || index < -1)
    return CB_ERR;
  // The program's selection: no CBN_SELCHANGE (activated is the user's alone).
  c->setCurrentIndex(index);
  return index < 0 ? CB_ERR : index;
}

std::string CComboBox::GetLBText(int32_t index) const {
  QComboBox* c = Combo(*this);
  if (c == nullptr || index < 0 || index >= c->count())
    return {};
  return detail::FromQString(c->itemText(index));
}

int32_t CComboBox::FindStringExact(int32_t startAfter, std::string_view text) const {
  QComboBox* c = Combo(*this);
  if (c == nullptr)
    return CB_ERR;
  const int found = detail::FindItemTextExact(c->count(), startAfter, detail::ToQString(text),
                                              [c](int i) { return c->itemText(i); });
  return found < 0 ? CB_ERR : found;
}

int32_t CComboBox::SetItemData(int32_t index, intptr_t data) {
  QComboBox* c = Combo(*this);
  if (c == nullptr || index < 0 || index >= c->count())
    return CB_ERR;
  c->setItemData(index, QVariant::fromValue<qlonglong>(data));
  return 0;
}

intptr_t CComboBox::GetItemData(int32_t index) const {
  QComboBox* c = Combo(*this);
  if (c == nullptr || index < 0 || index >= c->count())
    return CB_ERR;
  return static_cast<intptr_t>(c->itemData(index).toLongLong());
}

int32_t CComboBox::FocusNotification(bool gained) const {
  return gained ? CBN_SETFOCUS : CBN_KILLFOCUS;
}

}  // namespace ui
