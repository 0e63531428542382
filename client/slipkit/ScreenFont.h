// The clerk's screen font, the one the profile names, on a form and every control on it, and
// the character cell ("Ｗ", the full-width W, in that font) a form places its controls by, so
// that a larger font gives a larger form rather than cut texts.
#pragma once

#include <cstdint>

#include "platform/ui/Gdi.h"

namespace ui {
class CWnd;
}

namespace slipkit {

struct CharacterCell {
  int32_t width = 0;
  int32_t height = 0;
};

// The profile's screen font given to each child window of `form` made so far, not redrawn (the
// form is laid out after); the font, which the form keeps while its controls use it. A grid
// made later keeps the font its layout was measured in, so its cells hold their texts.
ui::CFont ApplyScreenFont(ui::CWnd& form);

// The extent of "Ｗ" in `font` on `window`'s screen.
CharacterCell MeasureCell(ui::CWnd& window, const ui::CFont& font);

}  // namespace slipkit
