// The sales slip form's frame and buttons as the form starts: the frame sized to the form at the
// user's font, and the buttons' icons.
//
// User-interface thread.
#pragma once

#include <cstdint>

#include "client/slipkit/FormTypes.h"

namespace j6360 {

class FormFrame {
 public:
  // The reference buttons beside the header fields.
  static constexpr int32_t kReferenceButtons[] = {19014, 19067, 19070, 19073, 19028,
                                                  19032, 19052, 19036, 19035, 19039};

  // The frame around `form` resized, not moved, to 76 × 45 letters of `cellW` × `cellH`, its
  // edges and caption added.
  static void SizeFrame(ui::CWnd& form, int32_t cellW, int32_t cellH);
  // The reference buttons always show their icon; the register, reset and search-end buttons
  // show theirs when the clerk's NUVO.CFG [DESIGN] ShowIcon is 1.
  static void ShowButtonIcons(ui::CWnd& form);
};

}  // namespace j6360
