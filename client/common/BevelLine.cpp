/*
 * Paints a two-pixel line with an optional caption over it. OnPaint prepares a memory bitmap and
 * calls Draw, which asks Layout for the rectangles, the turn and the padded text, and then paints
 * background, line and caption in that order. Layout measures the text with the DC it is given, so
 * the control's font must be selected there first, as Draw does.
 */
#include "client/common/BevelLine.h"

#include "client/common/TurnedDC.h"
#include "platform/ui/SysColors.h"

namespace nuvclient {
namespace {

constexpr char kDownwards = '~';

}  // namespace

bool CBevelLine::Create(std::string_view text, uint32_t style, const ui::CRect& rect,
                        ui::CWnd* parent, int32_t id) {
  if (!CStatic::Create(text, style, rect, parent, id))
    return false;
  SetDrawsItself(true);
  return true;
}

CBevelLine::Geometry CBevelLine::Layout(ui::CDC& dc, const ui::CRect& client) const {
  Geometry g;
  // A square control counts as vertical.
  const bool horizontal = client.Height() < client.Width();
  if (horizontal) {
    const int32_t top = client.top + client.Height() / 2;
    // Two pixels are just the two edges of Draw3dRect, one dark and one light. A client 21 high
    // puts the line on rows 10 and 11.
    g.line = {client.left, top, client.right, top + 2};
  } else {
    const int32_t left = client.left + client.Width() / 2;
    g.line = {left, client.top, left + 2, client.bottom};
  }
  std::string text = GetWindowText();
  if (text.empty())
    return g;
  const bool downwards = text.front() == kDownwards;
  if (downwards)
    text.erase(0, 1);
  // The leading mark is removed on a horizontal line too, but turns the caption only on a vertical
  // one.
  g.angle = horizontal ? 0 : (downwards ? 270 : 90);
  const uint32_t alignment = GetStyle() & 0x1F;
  if (alignment == ui::SS_CENTER) {
    g.text = "  " + text + "  ";
  } else if (alignment == ui::SS_RIGHT) {
    g.text = "  " + text;
  } else {
    g.text = text + "  ";
  }
  // Measured with the added blanks, so the caption rectangle covers them and they become the gap
  // between text and line.
  const ui::CSize size = dc.GetTextExtent(g.text);
  const int32_t w = size.cx;
  const int32_t h = size.cy;
  const ui::CRect& l = g.line;
  ui::CRect& c = g.caption;
  if (g.angle == 0) {
    // For a line at 10 and a text height of 12 the caption runs from 2 to 14, before the extra
    // pixel added at the bottom below.
    c.top = l.top - h / 2 - 2;
    c.bottom = c.top + h;
    if (alignment == ui::SS_CENTER) {
      c.left = l.left + (l.Width() - w) / 2;
    } else if (alignment == ui::SS_RIGHT) {
      c.left = l.right - w;
    } else {
      c.left = l.left;
    }
    c.right = c.left + w;
  } else {
    // Turned text swaps its measures: the height h becomes the caption's width and w its height.
    // With the line at 10 and h 12, the left edge is 3 for 90 degrees and 5 for 270.
    c.left = g.angle == 90 ? l.left - h / 2 - 1 : l.left - h / 2 + 1;
    c.right = c.left + h;
    // Upwards text starts at the bottom, downwards text at the top.
    const bool atBottom = (g.angle == 90) == (alignment != ui::SS_RIGHT);
    if (alignment == ui::SS_CENTER) {
      c.top = l.top + (l.Height() - w) / 2;
    } else if (atBottom) {
      c.top = l.bottom - w;
    } else {
      c.top = l.top;
    }
    c.bottom = c.top + w;
  }
  c.bottom += 1;
  if (alignment == ui::SS_RIGHT)
    c.left -= 1;
  return g;
}

void CBevelLine::Draw(ui::CDC& dc, const ui::CRect& client) {
  // The font, the colours and above all the caption's clip region set below last until RestoreDC,
  // so an early return in between would leave them in the caller's DC.
  const int32_t saved = dc.SaveDC();
  dc.SelectObject(GetFont());
  const ui::COLORREF face = ui::GetSysColor(ui::COLOR_3DFACE);
  const ui::COLORREF shadow = ui::GetSysColor(ui::COLOR_3DSHADOW);
  const ui::COLORREF highlight = ui::GetSysColor(ui::COLOR_3DHILIGHT);
  // Dark above and light below makes the line look sunken; the reverse makes it look raised.
  const ui::COLORREF topLeft = etched_ ? shadow : highlight;
  const ui::COLORREF bottomRight = etched_ ? highlight : shadow;
  dc.FillSolidRect(client, face);
  const Geometry g = Layout(dc, client);
  dc.Draw3dRect(g.line, topLeft, bottomRight);
  if (!g.text.empty()) {
    // The line disappears under the caption.
    dc.IntersectClipRect(g.caption);
    dc.FillSolidRect(g.caption, face);
    dc.SetBkMode(ui::TRANSPARENT);
    const uint32_t format =
        ui::DT_SINGLELINE | ui::DT_VCENTER | ui::DT_END_ELLIPSIS | ui::DT_NOPREFIX;
    const bool enabled = IsWindowEnabled();
    const auto drawText = [&](ui::CDC& target, ui::CRect rect, ui::CPoint offset) {
      if (!enabled) {
        // Embossed: the highlight one pixel down and right, the shadow over it.
        ui::CRect raised = rect;
        raised.OffsetRect(offset.x, offset.y);
        target.SetTextColor(highlight);
        target.DrawText(g.text, &raised, format);
        target.SetTextColor(shadow);
      } else {
        target.SetTextColor(ui::GetSysColor(ui::COLOR_BTNTEXT));
      }
      target.DrawText(g.text, &rect, format);
    };
    if (g.angle == 0) {
      drawText(dc, g.caption, {1, 1});
    } else {
      C90DC turned(&dc, g.caption, g.angle, true);
      if (!turned.GetRect().IsRectEmpty()) {
        turned.SetBkMode(ui::TRANSPARENT);
        // The emboss offset is turned along with the text, since it is applied in the turned DC's
        // coordinates.
        drawText(turned, turned.GetRect(), C90DC::Turn({1, 1}, turned.QuarterTurns()));
      }
    }
  }
  dc.RestoreDC(saved);
}

void CBevelLine::OnPaint(ui::CDC& dc) {
  ui::CRect client;
  GetClientRect(&client);
  // An empty client leaves nothing to paint and no usable size for the bitmap.
  if (client.IsRectEmpty())
    return;
  // Drawn off screen and copied at once, so the turned caption can read what lies under it.
  ui::CDC memory;
  ui::CBitmap bitmap;
  if (!memory.CreateCompatibleDC(&dc) ||
      !bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height()) ||
      !memory.SelectObject(bitmap))
    return;
  Draw(memory, client);
  dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0);
}

}  // namespace nuvclient
