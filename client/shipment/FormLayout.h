// Where the shipment form's controls lie: every control on a grid of character units (W and H,
// the width and height of "Ｗ" in the clerk's screen font), so that the form grows with the
// font; the detail grid and the tax row follow the window's height.
#pragma once

#include <cstdint>

#include "platform/ui/Types.h"

namespace j9460 {

struct FormControls;

class FormLayout {
 public:
  struct Units {
    int32_t w = 0;
    int32_t h = 0;
    int32_t x0() const { return w + w / 2; }
    int32_t yMargin() const { return h + h / 2; }
    int32_t label() const { return 8 * h / 3; }
    int32_t field() const { return 8 * h / 3 + 3 * h / 2; }
    int32_t top() const { return h / 2; }
    int32_t row(int32_t k) const { return 11 * h / 12 + k * (5 * h / 3) + 9 * h - 5 * h / 6; }
    int32_t bottom(int32_t k) const { return 5 * h / 6 + 17 * h + k * (5 * h / 3); }
  };

  FormLayout(FormControls& controls, Units units) : c_(controls), u_(units) {}

  // Places every control; the project rows only for the classes in use (else off-screen).
  void LayoutForm(bool project2, bool project3, int32_t gridLayout, int32_t clientHeight);
  // The detail grid for the window's client height (layouts 2, 3 and 4 only).
  void LayoutDetailGrid(int32_t gridLayout, int32_t clientHeight);
  void LayoutBottomRow(int32_t clientHeight);
  // The end-of-search button: at its place beside the command buttons while slips are browsed,
  // off-screen otherwise.
  void PlaceEndSearch(bool shown);
  // The smallest client size the form works in: width 76 W, and the height the layout's rows
  // need (unchanged for another layout).
  void MinTrackSize(int32_t gridLayout, bool wide, ui::CPoint& size) const;

 private:
  int32_t LayoutProjectRows(bool project2, bool project3);
  void LayoutHeaderFields(int32_t projectRows);

  FormControls& c_;
  Units u_;
};

}  // namespace j9460
