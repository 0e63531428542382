/*
 * Adds check boxes to the items of a Qt list widget and reports changes to the parent. Create
 * connects two handlers: one gives inserted rows their box, the other turns Qt's itemChanged into
 * CLBN_CHKCHANGE. SetCheck and Enable share the widget property "nuvoProgramCheck" with the second
 * handler, which stays silent while it is true.
 */
#include "platform/ui/CheckListBox.h"

#include <QListWidget>

#include "platform/ui/Button.h"

namespace ui {
namespace {

// Answers null when the widget is missing or not a list, or the index is out of range; callers
// test for that before using the item.
QListWidgetItem* Item(const CWnd& w, int32_t index) {
  auto* list = qobject_cast<QListWidget*>(w.widget());
  if (list == nullptr || index < 0 || index >= list->count())
    return nullptr;
  return list->item(index);
}

}  // namespace

bool CCheckListBox::Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id) {
  if (!CreateList(style, rect, parent, id))
    return false;
  auto* list = qobject_cast<QListWidget*>(widget());
  // Items get their box as they come, and the clerk's turns of a box reach the parent.
  QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                   [list](const QModelIndex&, int first, int last) {
                     for (int i = first; i <= last; ++i) {
                       QListWidgetItem* item = list->item(i);
                       item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                       // Qt draws a box only for an item that has a check state; the checkable
                       // flag alone shows none.
                       item->setCheckState(Qt::Unchecked);
                     }
                   });
  QObject::connect(list, &QListWidget::itemChanged, list, [this, list](QListWidgetItem*) {
    if (!list->property("nuvoProgramCheck").toBool())
      NotifyParent(CLBN_CHKCHANGE);
  });
  return true;
}

int32_t CCheckListBox::GetCheck(int32_t index) const {
  const QListWidgetItem* item = Item(*this, index);
  if (item == nullptr)
    return LB_ERR;
  return item->checkState() == Qt::Checked ? BST_CHECKED : BST_UNCHECKED;
}

void CCheckListBox::SetCheck(int32_t index, int32_t check) {
  QListWidgetItem* item = Item(*this, index);
  if (item == nullptr)
    return;
  widget()->setProperty("nuvoProgramCheck", true);
  // itemChanged is emitted inside this call, so the property has to be true only around it.
  item->setCheckState(check == BST_CHECKED ? Qt::Checked : Qt::Unchecked);
  widget()->setProperty("nuvoProgramCheck", false);
}

void CCheckListBox::Enable(int32_t index, bool enabled) {
  if (QListWidgetItem* item = Item(*this, index)) {
    widget()->setProperty("nuvoProgramCheck", true);
    // Changing flags also emits itemChanged, though no check turns, so the property is needed here
    // too.
    item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled
                           : item->flags() & ~Qt::ItemIsEnabled);
    widget()->setProperty("nuvoProgramCheck", false);
  }
}

bool CCheckListBox::IsEnabled(int32_t index) const {
  const QListWidgetItem* item = Item(*this, index);
  return item != nullptr && (item->flags() & Qt::ItemIsEnabled);
}

}  // namespace ui
