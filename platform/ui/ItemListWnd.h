// What the two list controls (a combo box's list, a list box) do alike with their items, said
// once: texts added, inserted and deleted, the count, the selection as the program reads it, the
// texts and the numbers a program keeps with them. `Items` names the widget that holds the items
// (ItemListWnd.cpp). An index out of range, or a control not created yet, answers -1 (CB_ERR,
// LB_ERR).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Wnd.h"

namespace ui {
namespace detail {
struct ComboItems;
struct ListItems;
}  // namespace detail

template <class Items>
class CItemListWnd : public CWnd {
 public:
  // Answer the new item's index.
  int32_t AddString(std::string_view text);
  int32_t InsertString(int32_t index, std::string_view text);
  // The count left.
  int32_t DeleteString(int32_t index);
  void ResetContent();
  int32_t GetCount() const;
  // -1 when nothing is selected.
  int32_t GetCurSel() const;
  // The first item after `startAfter` (wrapping round to it; -1 starts at the first) whose text
  // equals `text` but for case.
  int32_t FindStringExact(int32_t startAfter, std::string_view text) const;
  int32_t SetItemData(int32_t index, intptr_t data);
  intptr_t GetItemData(int32_t index) const;

 protected:
  // "" for an index out of range.
  std::string ItemText(int32_t index) const;
};

extern template class CItemListWnd<detail::ComboItems>;
extern template class CItemListWnd<detail::ListItems>;

}  // namespace ui
