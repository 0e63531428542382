#include "platform/ui/ListBox.h"

#include <QListWidget>

#include "platform/ui/ItemTextSearch.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/WindowWidget.h"

namespace ui {
namespace {

QListWidget* List(const CWnd& w) {
  return qobject_cast<QListWidget*>(w.widget());
}

constexpr int kDataRole = Qt::UserRole + 1;

}  // namespace

bool CListBox::Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id) {
  return CreateList(style, rect, parent, id);
}

bool CListBox::CreateList(uint32_t style, const CRect& rect, CWnd* parent, int32_t id) {
  if (widget() != nullptr)
    return false;
  auto* list = new detail::WindowWidget<QListWidget>(this, parent ? parent->widget() : nullptr);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  AttachWidget(list, parent, id);
  SetStyle(style);
  // Only the clerk's choice is a change the parent hears of.
  QObject::connect(list, &QListWidget::itemPressed, list, [this] { NotifyParent(LBN_SELCHANGE); });
  QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                   [this] { NotifyParent(LBN_DBLCLK); });
  QObject::connect(list, &QListWidget::currentRowChanged, list, [this, list](int) {
    if (list->hasFocus() && list->property("nuvoProgramSelect").toBool() == false)
      NotifyParent(LBN_SELCHANGE);
  });
  PlaceCreated(rect, parent);
  return true;
}

int32_t CListBox::AddString(std::string_view text) {
  QListWidget* l = List(*this);
  if (l == nullptr)
    return LB_ERR;
  l->addItem(detail::ToQString(text));
  return static_cast<int32_t>(l->count() - 1);
}

int32_t CListBox::InsertString(int32_t index, std::string_view text) {
  QListWidget* l = List(*this);
  if (l == nullptr)
    return LB_ERR;
  const int at = index < 0 || index > l->count() ? l->count() : index;
  l->insertItem(at, detail::ToQString(text));
  return at;
}

int32_t CListBox::DeleteString(int32_t index) {
  QListWidget* l = List(*this);
  if (l == nullptr || index < 0 || index >= l->count())
    return LB_ERR;
  delete l->takeItem(index);
  return static_cast<int32_t>(l->count());
}

void CListBox::ResetContent() {
  if (QListWidget* l = List(*this))
    l->clear();
}

int32_t CListBox::GetCount() const {
  const QListWidget* l = List(*this);
  return l ? static_cast<int32_t>(l->count()) : 0;
}

int32_t CListBox::GetCurSel() const {
  const QListWidget* l = List(*this);
  return l == nullptr || l->currentRow() < 0 ? LB_ERR : static_cast<int32_t>(l->currentRow());
}

int32_t CListBox::SetCurSel(int32_t index) {
  QListWidget* l = List(*this);
  if (l == nullptr || index >= l->count() || index < -1)
    return LB_ERR;
  l->setProperty("nuvoProgramSelect", true);
  l->setCurrentRow(index);
  l->setProperty("nuvoProgramSelect", false);
  return index;
}

std::string CListBox::GetText(int32_t index) const {
  const QListWidget* l = List(*this);
  if (l == nullptr || index < 0 || index >= l->count())
    return {};
  return detail::FromQString(l->item(index)->text());
}

int32_t CListBox::FindStringExact(int32_t startAfter, std::string_view text) const {
  const QListWidget* l = List(*this);
  if (l == nullptr)
    return LB_ERR;
  const int found =
      detail::FindItemTextExact(static_cast<int>(l->count()), startAfter, detail::ToQString(text),
                                [l](int i) { return l->item(i)->text(); });
  return found < 0 ? LB_ERR : found;
}

int32_t CListBox::SetItemData(int32_t index, intptr_t data) {
  QListWidget* l = List(*this);
  if (l == nullptr || index < 0 || index >= l->count())
    return LB_ERR;
  l->item(index)->setData(kDataRole, QVariant::fromValue<qlonglong>(data));
  return 0;
}

intptr_t CListBox::GetItemData(int32_t index) const {
  const QListWidget* l = List(*this);
  if (l == nullptr || index < 0 || index >= l->count())
    return LB_ERR;
  return static_cast<intptr_t>(l->item(index)->data(kDataRole).toLongLong());
}

int32_t CListBox::FocusNotification(bool gained) const {
  return gained ? LBN_SETFOCUS : LBN_KILLFOCUS;
}

}  // namespace ui
