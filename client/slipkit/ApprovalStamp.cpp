/*
 * Draws an approval stamp as a self-painting static control: a narrow caption box with standing
 * letters, and beside it a square frame with a round seal. Create comes first, then Place works
 * out the geometry from the grid's cell size and moves the window. Draw only stores the texts and
 * invalidates; OnPaint does the drawing later from the stored state. The layout is kept in the
 * parent's coordinates and shifted by origin_ for painting.
 */
#include "client/slipkit/ApprovalStamp.h"

#include "platform/com/Text.h"
#include "platform/tools/DateText.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/UserProfile.h"

namespace slipkit {
namespace {

constexpr uint32_t kCaptionFormat = 0x104;  // vertically centred, not clipped
constexpr uint32_t kWordsFormat = 0x29;     // centred, one line, at the bottom
constexpr uint32_t kDateFormat = 0x25;      // centred both ways, one line
constexpr uint32_t kNameFormat = 0x21;      // centred, one line

// Turns parent coordinates into the control's own, where the caption's top left corner is 0,0.
ui::CRect Shifted(ui::CRect rect, const ui::CPoint& origin) {
  rect.OffsetRect(-origin.x, -origin.y);
  return rect;
}

}  // namespace

// Works leftwards from the grid's right edge. Cells of 16 by 20 in a grid 600 wide give a = 24, d
// = 84 and f = 28: the caption spans 488 to 516, the seal frame 516 to 600, both from 10 to 94 in
// height. The seal lies 6 inside its frame, at 522, 16, 594, 88.
ApprovalStamp::Geometry ApprovalStamp::Layout(int32_t cellW, int32_t cellH, int32_t gridWidth) {
  const int32_t a = cellW + cellW / 2;
  const int32_t d = 2 * (2 * a - a / 4);
  const int32_t f = 2 * cellW - cellW / 4;
  const int32_t w = gridWidth;
  Geometry g;
  g.caption = {w - d - f, cellH / 2, w - d, cellH / 2 + d};
  g.sealFrame = {w - d, cellH / 2, w, cellH / 2 + d};
  g.seal = g.sealFrame;
  g.seal.DeflateRect(a / 4, a / 4);
  return g;
}

std::string ApprovalStamp::DateText(int32_t yyyymmdd, bool eraDates) {
  return nuvtools::FormatDate(eraDates ? "%n,%02M,%02D" : "%Y,%02M,%02D", yyyymmdd);
}

std::string ApprovalStamp::DisplayName(const std::string& name) {
  std::u16string units = com::text::ToUtf16(name);
  // The limit counts UTF-16 units, so a character stored as a surrogate pair uses two of them.
  if (units.size() > kNameUnits) {
    size_t keep = kNameUnits;
    // A high surrogate at the cut would leave half a character.
    if (units[keep - 1] >= 0xD800 && units[keep - 1] <= 0xDBFF)
      --keep;
    units.resize(keep);
  }
  return com::text::FromUtf16(units);
}

bool ApprovalStamp::Create(ui::CWnd* parent, int32_t id) {
  if (!CStatic::Create("", ui::SS_LEFT, {}, parent, id))
    return false;
  SetDrawsItself(true);
  return true;
}

// To be called again whenever the cell size or grid width changes, as painting uses the sizes
// stored here. With the numbers given at Layout the window is 112 wide and 84 high.
void ApprovalStamp::Place(int32_t cellW, int32_t cellH, int32_t gridWidth) {
  cellW_ = cellW;
  cellH_ = cellH;
  geometry_ = Layout(cellW, cellH, gridWidth);
  origin_ = {geometry_.caption.left, geometry_.caption.top};
  MoveWindow(origin_.x, origin_.y, geometry_.sealFrame.right - origin_.x,
             geometry_.sealFrame.bottom - origin_.y, true);
}

void ApprovalStamp::Draw(bool approved, int32_t date, const std::string& name) {
  approved_ = approved;
  // The era setting is read here, not while painting, so a change to it shows after the next Draw.
  // Without approval both texts are emptied and no earlier date or name stays behind.
  dateText_ = approved ? DateText(date, eraDates_) : std::string();
  name_ = approved ? DisplayName(name) : std::string();
  Invalidate();
}

void ApprovalStamp::OnPaint(ui::CDC& dc) {
  const ui::CRect caption = Shifted(geometry_.caption, origin_);
  const ui::CRect seal = Shifted(geometry_.seal, origin_);
  // The whole control is filled first, because the texts are drawn with a transparent background
  // and would otherwise land on top of the old ones.
  dc.FillSolidRect(Shifted({geometry_.caption.left, geometry_.caption.top,
                            geometry_.sealFrame.right, geometry_.sealFrame.bottom},
                           origin_),
                   ui::GetSysColor(ui::COLOR_BTNFACE));
  PaintFrames(dc, caption, Shifted(geometry_.sealFrame, origin_));
  PaintSeal(dc, seal);
}

void ApprovalStamp::PaintFrames(ui::CDC& dc, const ui::CRect& caption,
                                const ui::CRect& seal) const {
  const ui::COLORREF light = ui::GetSysColor(ui::COLOR_BTNHIGHLIGHT);
  const ui::COLORREF shadow = ui::GetSysColor(ui::COLOR_BTNSHADOW);
  dc.Draw3dRect(caption, light, shadow);
  dc.Draw3dRect(seal, light, shadow);
  // The same measure a as in Layout. For a = 24 the caption loses 12 at top and bottom, which
  // leaves 60 of 84, so 20 for each letter.
  const int32_t a = cellW_ + cellW_ / 2;
  ui::CRect words = caption;
  words.DeflateRect(0, 2 * (a / 4));
  const ui::CFont oldFont = dc.SelectObject(GetFont());
  const int32_t oldMode = dc.SetBkMode(ui::TRANSPARENT);
  // The box is a cell wide and the seal high: the caption fits standing, a letter a line.
  static constexpr const char* kLetters[] = {"承", "認", "印"};
  const int32_t line = words.Height() / 3;
  for (int k = 0; k < 3; ++k) {
    ui::CRect letter{words.left, words.top + k * line, words.right, words.top + (k + 1) * line};
    // DT_SINGLELINE is added because DrawText centres vertically only for single-line text.
    dc.DrawText(kLetters[k], &letter, kCaptionFormat | ui::DT_CENTER | ui::DT_SINGLELINE);
  }
  dc.SetBkMode(oldMode);
  dc.SelectObject(oldFont);
}

void ApprovalStamp::PaintSeal(ui::CDC& dc, const ui::CRect& seal) const {
  const ui::COLORREF face = ui::GetSysColor(ui::COLOR_BTNFACE);
  // Pen and brush both have the background colour, so the frame looks empty until the slip is
  // approved.
  if (!approved_) {
    const ui::CPen oldPen = dc.SelectObject(ui::CPen(ui::PS_SOLID, 1, face));
    const ui::CBrush oldBrush = dc.SelectObject(ui::CBrush(face));
    dc.Ellipse(seal);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    return;
  }
  const ui::COLORREF ink = ui::UserProfile::Color(15);
  ui::LOGFONT lf = ui::UserProfile::ScreenFont();
  lf.lfHeight = FontHeight(lf.lfHeight);
  const ui::CPen oldPen = dc.SelectObject(ui::CPen(ui::PS_SOLID, 1, ink));
  const ui::CBrush oldBrush = dc.SelectObject(ui::CBrush(face));
  const ui::CFont oldFont = dc.SelectObject(ui::CFont(lf));
  const ui::COLORREF oldText = dc.SetTextColor(ink);
  const int32_t oldMode = dc.SetBkMode(ui::TRANSPARENT);
  // The ellipse is filled, so it has to come before the lines and texts it would cover.
  dc.Ellipse(seal);
  // Splits the seal into three bands. With cells 16 wide the seal runs from 6 to 78 in the
  // control: h = 6, t = 18, y1 = 33 and y2 = 51. The heading then takes 6 to 27, the date 33 to 51
  // and the name 57 to 78.
  const int32_t h = (cellW_ + cellW_ / 2) / 4;
  const int32_t t = (seal.bottom - seal.top) / 3 - h;
  const int32_t y1 = seal.top + (seal.bottom - seal.top - t) / 2;
  const int32_t y2 = y1 + t;
  // The lines sit off the middle, where the ellipse is narrower than its box, so their ends are
  // drawn in a little.
  const int32_t inset = (cellW_ / 4) / 2;
  for (const int32_t y : {y1, y2}) {
    dc.MoveTo(seal.left + inset, y);
    dc.LineTo(seal.right - inset, y);
  }
  ui::CRect words{seal.left, seal.top, seal.right, y1 - h};
  dc.DrawText("承 認", &words, kWordsFormat);
  ui::CRect date{seal.left, y1, seal.right, y2};
  dc.DrawText(dateText_, &date, kDateFormat);
  ui::CRect name{seal.left, y2 + h, seal.right, seal.bottom};
  dc.DrawText(name_, &name, kNameFormat);
  // The earlier mode, colour and objects go back, so the device context is left as it was
  // received.
  dc.SetBkMode(oldMode);
  dc.SetTextColor(oldText);
  dc.SelectObject(oldFont);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}

}  // namespace slipkit
