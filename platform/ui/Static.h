// A static text control (a caption). "&" marks an access key as in the screens' captions ("&&" is
// an ampersand); the text reads back as it was set.
#pragma once

#include "platform/ui/Wnd.h"

namespace ui {

constexpr uint32_t SS_LEFT = 0x0000;
constexpr uint32_t SS_CENTER = 0x0001;
constexpr uint32_t SS_RIGHT = 0x0002;
constexpr uint32_t SS_NOTIFY = 0x0100;    // clicks reach the parent as STN_CLICKED
constexpr uint32_t SS_NOPREFIX = 0x0080;  // "&" is shown as it is
constexpr uint32_t SS_SUNKEN = 0x1000;
constexpr int32_t STN_CLICKED = 0;

class CStatic : public CWnd {
 public:
  bool Create(std::string_view text, uint32_t style, const CRect& rect, CWnd* parent, int32_t id);
};

}  // namespace ui
