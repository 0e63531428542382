// A slip form's frame resized, not moved, so the form shows whole: the form's own size plus the
// frame's edges and caption.
#pragma once

#include <cstdint>

namespace ui {
class CWnd;
}

namespace slipkit {

// The MDI child frame around `form` given room for a form of `width` × `height` pixels; nothing
// for a form in no such frame or an empty size.
void SizeFrameToForm(ui::CWnd& form, int32_t width, int32_t height);

}  // namespace slipkit
