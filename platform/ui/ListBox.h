// A list box: lines of text, shown in the order added (not sorted).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Wnd.h"

namespace ui {

class CListBox : public CWnd {
 public:
  bool Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id);

  // The new line's index; -1 without a window.
  int32_t AddString(std::string_view text);
  int32_t GetCount() const;
  // The line at `index`; "" outside the list.
  std::string GetText(int32_t index) const;
  void ResetContent();
};

}  // namespace ui
