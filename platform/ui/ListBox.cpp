#include "platform/ui/ListBox.h"

#include <QListWidget>

#include "platform/ui/WindowWidget.h"

namespace ui {
namespace {

QListWidget* List(const CWnd& w) {
  return qobject_cast<QListWidget*>(w.widget());
}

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

int32_t CListBox::SetCurSel(int32_t index) {
  QListWidget* l = List(*this);
  if (l == nullptr || index >= l->count() || index < -1)
    return LB_ERR;
  l->setProperty("nuvoProgramSelect", true);
  l->setCurrentRow(index);
  l->setProperty("nuvoProgramSelect", false);
  return index;
}

int32_t CListBox::FocusNotification(bool gained) const {
  return gained ? LBN_SETFOCUS : LBN_KILLFOCUS;
}

}  // namespace ui
