/*
 * Draws into an off-screen bitmap in turned coordinates and copies it back onto the target when
 * the object is destroyed. The constructor prepares a bitmap for the visible part alone, and
 * CopyBack applies the opposite turn. The target must therefore outlive this object.
 */
#include "client/common/TurnedDC.h"

#include <algorithm>

namespace nuvclient {
namespace {

struct SineCosine {
  int32_t sine;
  int32_t cosine;
};
constexpr SineCosine kTurns[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};

ui::CRect Intersect(const ui::CRect& a, const ui::CRect& b) {
  ui::CRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
  // Rectangles that don't meet give crossed edges here; they are returned as an all-zero rectangle
  // instead.
  if (r.IsRectEmpty())
    return {};
  return r;
}

}  // namespace

// The second modulo brings negative turns into 0 to 3: -90 gives -1, then 3, and 450 gives 5, then
// 1. Angles between quarter turns are cut toward zero, so 135 counts as 1.
int32_t C90DC::QuarterTurnsOf(int32_t angle) {
  return ((angle / 90) % 4 + 4) % 4;
}

// One turn takes (10, 3) to (-3, 10), and three more take it back to (10, 3).
ui::CPoint C90DC::Turn(ui::CPoint p, int32_t turns) {
  const SineCosine t = kTurns[((turns % 4) + 4) % 4];
  return {p.y * t.sine + p.x * t.cosine, p.y * t.cosine - p.x * t.sine};
}

ui::CRect C90DC::TurnRect(const ui::CRect& r, int32_t turns) {
  const ui::CPoint a = Turn({r.left, r.top}, turns);
  const ui::CPoint b = Turn({r.right, r.bottom}, turns);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

C90DC::C90DC(ui::CDC* target, const ui::CRect& rect, int32_t angle, bool copyBackground) {
  if (target == nullptr || target->IsPrinting())
    return;
  ui::CRect clip;
  target->GetClipBox(&clip);
  const ui::CRect visible = Intersect(rect, clip);
  if (visible.IsRectEmpty())
    return;
  turns_ = QuarterTurnsOf(angle);
  const ui::CRect turnedRect = TurnRect(rect, turns_);
  visibleOwn_ = TurnRect(visible, turns_);
  if (!CreateCompatibleDC(target))
    return;
  bitmap_ = std::make_unique<ui::CBitmap>();
  // The bitmap is made to match the target because a fresh memory context holds a monochrome
  // bitmap, and one made to match that would have no colours.
  if (!bitmap_->CreateCompatibleBitmap(target, visibleOwn_.Width(), visibleOwn_.Height()) ||
      !SelectObject(*bitmap_)) {
    bitmap_.reset();
    return;
  }
  SetBkColor(target->GetBkColor());
  SetBkMode(target->GetBkMode());
  SetTextColor(target->GetTextColor());
  SelectObject(target->GetCurrentFont());
  // Turned coordinates can be negative; this maps the visible part's top left corner to the
  // bitmap's first pixel.
  SetWindowOrg(visibleOwn_.left, visibleOwn_.top);
  FillSolidRect(visibleOwn_, target->GetBkColor());
  SetBkColor(target->GetBkColor());
  if (copyBackground) {
    ui::CRect grown = visible;
    grown.InflateRect(1, 1);
    // PlgBlt takes the images of the top left, top right and bottom left corners and derives the
    // fourth.
    const ui::CPoint corners[3] = {Turn({grown.left, grown.top}, turns_),
                                   Turn({grown.right, grown.top}, turns_),
                                   Turn({grown.left, grown.bottom}, turns_)};
    // A target that is a window's paint context cannot be read: its background stays.
    PlgBlt(corners, target, grown.left, grown.top, grown.Width(), grown.Height());
  }
  // Set last, so each early return leaves target_ null and rect_ empty, and CopyBack then does
  // nothing.
  target_ = target;
  rect_ = turnedRect;
}

C90DC::~C90DC() {
  CopyBack();
}

void C90DC::CopyBack() {
  if (done_ || target_ == nullptr)
    return;
  done_ = true;
  // The turns still needed for a full circle: 1 is undone by 3, 2 by 2, and 0 stays 0.
  const int32_t back = (4 - turns_) % 4;
  const ui::CRect& v = visibleOwn_;
  const ui::CPoint corners[3] = {Turn({v.left, v.top}, back), Turn({v.right, v.top}, back),
                                 Turn({v.left, v.bottom}, back)};
  target_->PlgBlt(corners, this, v.left, v.top, v.Width(), v.Height());
}

}  // namespace nuvclient
