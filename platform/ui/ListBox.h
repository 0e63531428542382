// A list box: one column of texts, one of which the clerk selects with a click or the arrow
// keys. Tells its parent LBN_SELCHANGE when the clerk selects another item (not when the
// program does), LBN_DBLCLK on a double click, LBN_SETFOCUS and LBN_KILLFOCUS.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/ItemListWnd.h"

namespace ui {

constexpr int32_t LB_ERR = -1;
constexpr int32_t LBN_SELCHANGE = 1;
constexpr int32_t LBN_DBLCLK = 2;
constexpr int32_t LBN_SETFOCUS = 4;
constexpr int32_t LBN_KILLFOCUS = 5;

class CListBox : public CItemListWnd<detail::ListItems> {
 public:
  bool Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id);

  // -1 clears the selection; LB_ERR for an index out of range.
  int32_t SetCurSel(int32_t index);
  std::string GetText(int32_t index) const { return ItemText(index); }

 protected:
  // Makes the list's widget (a check list box makes its own kind).
  bool CreateList(uint32_t style, const CRect& rect, CWnd* parent, int32_t id);
  int32_t FocusNotification(bool gained) const override;
};

}  // namespace ui
