#include "platform/ui/ItemListWnd.h"

#include <QComboBox>
#include <QListWidget>

#include "platform/ui/QtConvert.h"

namespace ui {
namespace detail {

// How each widget holds its items where the two differ. A combo box keeps an item's number under
// Qt::UserRole of its own list; a list box keeps it in its item.
struct ComboItems {
  using Widget = QComboBox;

  static void Remove(QComboBox& c, int index) { c.removeItem(index); }
  static QString Text(const QComboBox& c, int index) { return c.itemText(index); }
  static int Current(const QComboBox& c) { return c.currentIndex(); }
  static void SetData(QComboBox& c, int index, const QVariant& data) { c.setItemData(index, data); }
  static QVariant Data(const QComboBox& c, int index) { return c.itemData(index); }
};

struct ListItems {
  using Widget = QListWidget;
  static constexpr int kDataRole = Qt::UserRole + 1;

  static void Remove(QListWidget& l, int index) { delete l.takeItem(index); }
  static QString Text(const QListWidget& l, int index) { return l.item(index)->text(); }
  static int Current(const QListWidget& l) { return l.currentRow(); }
  static void SetData(QListWidget& l, int index, const QVariant& data) {
    l.item(index)->setData(kDataRole, data);
  }
  static QVariant Data(const QListWidget& l, int index) { return l.item(index)->data(kDataRole); }
};

}  // namespace detail

namespace {

constexpr int32_t kNoItem = -1;

template <class Items>
typename Items::Widget* WidgetOf(const CWnd& w) {
  return qobject_cast<typename Items::Widget*>(w.widget());
}

// The widget when `index` names one of its items, else null.
template <class Items>
typename Items::Widget* WidgetWithItem(const CWnd& w, int32_t index) {
  typename Items::Widget* items = WidgetOf<Items>(w);
  return items == nullptr || index < 0 || index >= items->count() ? nullptr : items;
}

}  // namespace

template <class Items>
int32_t CItemListWnd<Items>::AddString(std::string_view text) {
  return InsertString(-1, text);
}

template <class Items>
int32_t CItemListWnd<Items>::InsertString(int32_t index, std::string_view text) {
  typename Items::Widget* items = WidgetOf<Items>(*this);
  if (items == nullptr)
    return kNoItem;
  const int at = index < 0 || index > items->count() ? items->count() : index;
  items->insertItem(at, detail::ToQString(text));
  return at;
}

template <class Items>
int32_t CItemListWnd<Items>::DeleteString(int32_t index) {
  typename Items::Widget* items = WidgetWithItem<Items>(*this, index);
  if (items == nullptr)
    return kNoItem;
  Items::Remove(*items, index);
  return static_cast<int32_t>(items->count());
}

template <class Items>
void CItemListWnd<Items>::ResetContent() {
  if (typename Items::Widget* items = WidgetOf<Items>(*this))
    items->clear();
}

template <class Items>
int32_t CItemListWnd<Items>::GetCount() const {
  const typename Items::Widget* items = WidgetOf<Items>(*this);
  return items ? static_cast<int32_t>(items->count()) : 0;
}

template <class Items>
int32_t CItemListWnd<Items>::GetCurSel() const {
  const typename Items::Widget* items = WidgetOf<Items>(*this);
  return items == nullptr || Items::Current(*items) < 0 ? kNoItem : Items::Current(*items);
}

template <class Items>
std::string CItemListWnd<Items>::ItemText(int32_t index) const {
  const typename Items::Widget* items = WidgetWithItem<Items>(*this, index);
  return items ? detail::FromQString(Items::Text(*items, index)) : std::string();
}

template <class Items>
int32_t CItemListWnd<Items>::FindStringExact(int32_t startAfter, std::string_view text) const {
  const typename Items::Widget* items = WidgetOf<Items>(*this);
  if (items == nullptr)
    return kNoItem;
  const int count = items->count();
  const QString wanted = detail::ToQString(text);
  // Each item looked at once whatever `startAfter` is.
  for (int step = 1; step <= count; ++step) {
    const int i = ((startAfter + step) % count + count) % count;
    if (Items::Text(*items, i).compare(wanted, Qt::CaseInsensitive) == 0)
      return i;
  }
  return kNoItem;
}

template <class Items>
int32_t CItemListWnd<Items>::SetItemData(int32_t index, intptr_t data) {
  typename Items::Widget* items = WidgetWithItem<Items>(*this, index);
  if (items == nullptr)
    return kNoItem;
  Items::SetData(*items, index, QVariant::fromValue<qlonglong>(data));
  return 0;
}

template <class Items>
intptr_t CItemListWnd<Items>::GetItemData(int32_t index) const {
  const typename Items::Widget* items = WidgetWithItem<Items>(*this, index);
  if (items == nullptr)
    return kNoItem;
  return static_cast<intptr_t>(Items::Data(*items, index).toLongLong());
}

template class CItemListWnd<detail::ComboItems>;
template class CItemListWnd<detail::ListItems>;

}  // namespace ui
