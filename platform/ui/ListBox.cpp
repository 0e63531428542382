#include "platform/ui/ListBox.h"

#include <QListWidget>

#include "platform/ui/WindowWidget.h"

namespace ui {

bool CListBox::Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id) {
  if (widget() != nullptr)
    return false;
  auto* list = new detail::WindowWidget<QListWidget>(this, parent ? parent->widget() : nullptr);
  AttachWidget(list, parent, id);
  SetStyle(style);
  if (!rect.IsRectEmpty())
    MoveWindow(rect);
  if (parent != nullptr)
    list->show();
  return true;
}

int32_t CListBox::AddString(std::string_view text) {
  auto* list = qobject_cast<QListWidget*>(widget());
  if (list == nullptr)
    return -1;
  list->addItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  return static_cast<int32_t>(list->count() - 1);
}

int32_t CListBox::GetCount() const {
  const auto* list = qobject_cast<const QListWidget*>(widget());
  return list != nullptr ? static_cast<int32_t>(list->count()) : 0;
}

std::string CListBox::GetText(int32_t index) const {
  const auto* list = qobject_cast<const QListWidget*>(widget());
  if (list == nullptr || index < 0 || index >= list->count())
    return {};
  return list->item(index)->text().toStdString();
}

void CListBox::ResetContent() {
  if (auto* list = qobject_cast<QListWidget*>(widget()))
    list->clear();
}

}  // namespace ui
