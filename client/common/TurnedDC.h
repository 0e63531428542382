// C90DC: a device context that draws turned by a quarter turn. It is made over a rectangle of a
// target context; the caller draws into it in its own, turned coordinates (GetRect gives the
// target rectangle turned into them) as if the text were level, and when it goes away the
// drawing is copied back onto the target turned back, so level text reads turned by the angle
// (90: upwards, 270: downwards).
//
// Points turn by a table of (sine, cosine) per quarter turn: 0 (0, 1), 1 (-1, 0), 2 (0, -1),
// 3 (1, 0); (x, y) becomes (y·sine + x·cosine, y·cosine − x·sine). An angle in degrees is
// (angle / 90) modulo 4 quarter turns, negative angles too.
//
// Nothing is drawn (GetRect is empty) when the target is missing or printing, or when the
// rectangle lies outside the target's clip box. With the copy-background flag the target's
// visible part (grown by 1 pixel on every side) is first copied into the bitmap, turned; a target
// whose pixels cannot be read (a window's paint context) gives its background colour instead.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/Dc.h"
#include "platform/ui/Gdi.h"

namespace nuvclient {

class C90DC : public ui::CDC {
 public:
  C90DC(ui::CDC* target, const ui::CRect& rect, int32_t angle, bool copyBackground);
  // Copies the drawing back onto the target (once).
  ~C90DC() override;

  // The target rectangle in this context's coordinates; empty when nothing is drawn.
  const ui::CRect& GetRect() const { return rect_; }
  int32_t QuarterTurns() const { return turns_; }

  // (x, y) turned by `turns` quarter turns.
  static ui::CPoint Turn(ui::CPoint p, int32_t turns);
  // A rectangle turned, with its corners put in order.
  static ui::CRect TurnRect(const ui::CRect& r, int32_t turns);
  static int32_t QuarterTurnsOf(int32_t angle);

 private:
  void CopyBack();

  ui::CDC* target_ = nullptr;
  ui::CRect rect_;        // own coordinates
  ui::CRect visibleOwn_;  // the visible part, own coordinates
  int32_t turns_ = 0;
  std::unique_ptr<ui::CBitmap> bitmap_;
  bool done_ = false;
};

}  // namespace nuvclient
