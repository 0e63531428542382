/*
 * Finds which listed control holds the keyboard focus and hands it to the next usable one,
 * wrapping round the list. Usable decides what may receive it, from the window's state and its
 * position within its parent.
 */
#include "client/slipkit/KeyboardRing.h"

#include <cstddef>

#include "platform/ui/Wnd.h"

namespace slipkit {
namespace {

// Whether `inner` is `outer` or lies inside it (a grid's cell editor is the grid's).
bool Within(const ui::CWnd* inner, const ui::CWnd* outer) {
  for (const ui::CWnd* w = inner; w != nullptr; w = w->GetParent())
    if (w == outer)
      return true;
  return false;
}

}  // namespace

bool Usable(const ui::CWnd& control) {
  if (!control.IsWindow() || !control.IsWindowVisible() || !control.IsWindowEnabled())
    return false;
  ui::CWnd* parent = control.GetParent();
  if (parent == nullptr)
    return true;
  ui::CRect place;
  control.GetWindowRect(&place);
  parent->ScreenToClient(&place);
  ui::CRect area;
  parent->GetClientRect(&area);
  // Both rectangles are now in the parent's client coordinates. Partial overlap is enough, but a
  // control that merely touches the edge from outside does not count.
  return place.Width() > 0 && place.Height() > 0 && place.left < area.right &&
         place.right > area.left && place.top < area.bottom && place.bottom > area.top;
}

ui::CWnd* FirstUsable(std::span<ui::CWnd* const> stops) {
  for (ui::CWnd* stop : stops)
    if (stop != nullptr && Usable(*stop))
      return stop;
  return nullptr;
}

bool MoveAmong(const ui::CWnd& form, std::span<ui::CWnd* const> stops, bool backward) {
  const size_t count = stops.size();
  const ui::CWnd* focused = ui::CWnd::GetFocus();
  size_t at = count;
  for (size_t i = 0; i < count; ++i)
    if (stops[i] != nullptr && Within(focused, stops[i]))
      at = i;
  // Off the list, only a direct child of the form lets the round start.
  if (at == count && (focused == nullptr || focused->GetParent() != &form))
    return false;
  // With three stops and the focus on 0, backward tries 2, 1 and then 0 itself; adding count keeps
  // the unsigned subtraction from wrapping.
  for (size_t step = 1; step <= count; ++step) {
    // From no stop the round starts at the first one (or the last one, backward).
    const size_t i = at == count ? (backward ? count - step : step - 1)
                                 : (backward ? at + count - step : at + step) % count;
    if (stops[i] != nullptr && Usable(*stops[i])) {
      stops[i]->SetFocus();
      return true;
    }
  }
  return false;
}

}  // namespace slipkit
