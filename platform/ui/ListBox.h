// A list box: one column of texts, one of which the clerk selects with a click or the arrow
// keys. Tells its parent LBN_SELCHANGE when the clerk selects another item (not when the
// program does), LBN_DBLCLK on a double click, LBN_SETFOCUS and LBN_KILLFOCUS.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Wnd.h"

namespace ui {

constexpr int32_t LB_ERR = -1;
constexpr int32_t LBN_SELCHANGE = 1;
constexpr int32_t LBN_DBLCLK = 2;
constexpr int32_t LBN_SETFOCUS = 4;
constexpr int32_t LBN_KILLFOCUS = 5;

class CListBox : public CWnd {
 public:
  bool Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id);

  // Answer the new item's index.
  int32_t AddString(std::string_view text);
  int32_t InsertString(int32_t index, std::string_view text);
  // The count left; LB_ERR for an index out of range.
  int32_t DeleteString(int32_t index);
  void ResetContent();
  int32_t GetCount() const;
  // LB_ERR when nothing is selected.
  int32_t GetCurSel() const;
  // -1 clears the selection; LB_ERR for an index out of range.
  int32_t SetCurSel(int32_t index);
  std::string GetText(int32_t index) const;
  int32_t FindStringExact(int32_t startAfter, std::string_view text) const;
  int32_t SetItemData(int32_t index, intptr_t data);
  intptr_t GetItemData(int32_t index) const;

 protected:
  // Makes the list's widget (a check list box makes its own kind).
  bool CreateList(uint32_t style, const CRect& rect, CWnd* parent, int32_t id);
  int32_t FocusNotification(bool gained) const override;
};

}  // namespace ui
