/*
 * Paints a bordered caption: Create makes the static and runs PreSubclassWindow, which records the
 * alignment and switches to owner drawing, so that DrawItem can paint from the recorded alignment
 * and colours.
 */
#include "client/common/StaticCaption.h"

#include "platform/ui/SysColors.h"
#include "platform/ui/Wnd.h"

namespace nuvclient {

bool CStaticCaption::Create(std::string_view text, uint32_t style, const ui::CRect& rect,
                            ui::CWnd* parent, int32_t id) {
  if (!CStatic::Create(text, style, rect, parent, id))
    return false;
  PreSubclassWindow();
  return true;
}

void CStaticCaption::PreSubclassWindow() {
  const uint32_t style = GetStyle();
  // Read before ModifyStyle below takes SS_RIGHT off; afterwards a right-aligned caption could no
  // longer be recognised.
  alignment_ = (style & ui::SS_RIGHT) ? 2 : (style & ui::SS_CENTER) ? 1 : 0;
  // Owner drawn, without the frames the template gave: the caption draws its own. (The layer
  // keeps no extended styles, so there are none to take away.)
  ModifyStyle(ui::WS_BORDER | ui::SS_SUNKEN | ui::SS_RIGHT, ui::SS_OWNERDRAW);
}

void CStaticCaption::SetCaptionColor(ui::COLORREF text, ui::COLORREF background) {
  textColor_ = text;
  backColor_ = background;
  useSystemColors_ = false;
  Invalidate();
}

void CStaticCaption::DrawItem(ui::CDC& dc, const ui::CRect& r) {
  // RestoreDC at the end undoes the pens, font, text colour and background mode set in between, so
  // the caller gets its context back as it was.
  const int32_t saved = dc.SaveDC();
  // Looked up at each painting instead of being stored, so a changed system colour shows at the
  // next repaint.
  const ui::COLORREF text = useSystemColors_ ? ui::GetSysColor(ui::COLOR_WINDOWTEXT) : textColor_;
  const ui::COLORREF back = useSystemColors_ ? ui::GetSysColor(ui::COLOR_3DFACE) : backColor_;
  dc.FillRect(r, ui::CBrush(back));
  dc.SelectObject(ui::CPen(ui::PS_SOLID, 1, ui::GetSysColor(ui::COLOR_BTNSHADOW)));
  dc.MoveTo(r.left, r.top);
  dc.LineTo(r.right - 1, r.top);
  dc.LineTo(r.right - 1, r.bottom - 1);
  dc.LineTo(r.left, r.bottom - 1);
  dc.LineTo(r.left, r.top);
  dc.SelectObject(ui::CPen(ui::PS_SOLID, 1, ui::GetSysColor(ui::COLOR_BTNHIGHLIGHT)));
  dc.MoveTo(r.left + 1, r.bottom - 2);
  dc.LineTo(r.left + 1, r.top + 1);
  dc.LineTo(r.right - 1, r.top + 1);
  dc.SelectObject(GetFont());
  dc.SetTextColor(text);
  dc.SetBkMode(ui::TRANSPARENT);
  // Keeps the text clear of both edge lines: an item of 0,0,100,20 leaves 3,3,98,18 for it.
  ui::CRect inner{r.left + 3, r.top + 3, r.right - 2, r.bottom - 2};
  const uint32_t align = alignment_ == 2   ? ui::DT_RIGHT
                         : alignment_ == 1 ? ui::DT_CENTER
                                           : ui::DT_LEFT;
  dc.DrawText(GetWindowText(), &inner, ui::DT_SINGLELINE | ui::DT_VCENTER | align);
  dc.RestoreDC(saved);
}

}  // namespace nuvclient
