// Inside the layer only: Qt's key codes and the screens' virtual-key codes.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/Types.h"

class QMouseEvent;

namespace ui::detail {

// The modifiers of the key event being delivered (Qt::KeyboardModifiers), which GetKeyState
// answers from while the event's pre-translation and handlers run; set and cleared by the
// application's event delivery, on the user-interface thread.
void SetKeyModifiersInFlight(std::optional<int> modifiers);
std::optional<int> KeyModifiersInFlight();

// The virtual key of a Qt key (Qt::Key); 0 for a key without one.
uint32_t VirtualKeyOf(int qtKey);
// The Qt key of a virtual key; 0 for none.
int QtKeyOf(uint32_t virtualKey);

// The key state of a mouse message's wParam (MK_LBUTTON, MK_RBUTTON, MK_SHIFT, MK_CONTROL).
WPARAM MouseKeys(const QMouseEvent& event);

}  // namespace ui::detail
