// The slip a checklist shows in its lower pane: the header, 200 detail lines placed by their
// line number, and the short names of the slip's second and third project, with one flag per
// line that the panes read (1 for a line that holds goods or a quantity). Records from the
// schema (the `form` lines of the layouts NDfhResult and NDfID, slipforms/j6361.h); texts hold at
// most their width in UTF-16 units, dates are yyyymmdd (0 none).
#pragma once

#include <array>
#include <cstdint>

#include "client/slipkit/FixedText.h"
#include "slipforms/j6361.h"

namespace j6361 {

// The instruction (NDfSiji) of a line the slip only carries.
inline constexpr int16_t kDirectedLine = 9;

struct ChecklistSlip {
  static constexpr int kLines = 200;

  ChecklistSlipHeader header;
  ChecklistSlipLine lines[kLines];
  slipkit::FixedText<15> NDfhPj2SName;
  slipkit::FixedText<15> NDfhPj3SName;
  std::array<uint8_t, kLines> lineFlags{};
};

}  // namespace j6361
