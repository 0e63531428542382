// Inside the layer only: Qt menus from MenuResources. Every command item sends WM_COMMAND to
// the window `target`, and asks that window (a frame) for the item's state before its menu opens.
#pragma once

#include "platform/ui/Resources.h"
#include "platform/ui/Types.h"

class QMenu;
class QMenuBar;

namespace ui::detail {

void FillMenuBar(QMenuBar& bar, const MenuResource& menu, HWND target);
// Applies the target's command states to the items of `menu` (not its sub-menus).
void UpdateMenuItems(QMenu& menu, HWND target);

}  // namespace ui::detail
