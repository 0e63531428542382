// The keyboard's round over a few controls of a form whose slip the clerk may not change: Tab
// and Shift+Tab go from the control that has the keyboard to the next one the clerk can use
// (shown, enabled and on the form, not parked out of sight), round the list, and never into a
// field's hidden editor or a control put away.
#pragma once

#include <span>

namespace ui {
class CWnd;
}

namespace slipkit {

// Whether the clerk can see and use `control`: shown, enabled and lying on its parent.
bool Usable(const ui::CWnd& control);
// The first usable control of `stops`; null when none.
ui::CWnd* FirstUsable(std::span<ui::CWnd* const> stops);
// The keyboard from the stop that has it (or a control inside it) to the next usable stop, the
// one before it when `backward`; from another control of `form` (an editor put away, a control
// parked) to the first usable one. False, with the keyboard left alone, when it is elsewhere (a
// dialog over the form) or no stop is usable.
bool MoveAmong(const ui::CWnd& form, std::span<ui::CWnd* const> stops, bool backward);

}  // namespace slipkit
