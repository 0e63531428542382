// An edit control: one line (QLineEdit) or, with ES_MULTILINE, several. Tells its parent
// EN_CHANGE when the text changes (also when the program sets it), EN_SETFOCUS and EN_KILLFOCUS.
#pragma once

#include "platform/ui/Wnd.h"

namespace ui {

constexpr uint32_t ES_LEFT = 0x0000;
constexpr uint32_t ES_CENTER = 0x0001;
constexpr uint32_t ES_RIGHT = 0x0002;
constexpr uint32_t ES_MULTILINE = 0x0004;
constexpr uint32_t ES_PASSWORD = 0x0020;
constexpr uint32_t ES_AUTOHSCROLL = 0x0080;
constexpr uint32_t ES_READONLY = 0x0800;
constexpr uint32_t ES_NUMBER = 0x2000;  // digits only

class CEdit : public CWnd {
 public:
  bool Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id);

  // At most `maxChars` characters (UTF-16 units); 0 lifts the limit.
  void SetLimitText(int32_t maxChars);
  void SetReadOnly(bool readOnly = true);
  bool IsReadOnly() const;
  // Selects characters [start, end); (0, -1) selects all.
  void SetSel(int32_t start, int32_t end);
  void GetSel(int32_t& start, int32_t& end) const;
  void ReplaceSel(std::string_view text);

 protected:
  int32_t FocusNotification(bool gained) const override;
};

}  // namespace ui
