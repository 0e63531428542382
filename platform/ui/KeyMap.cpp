#include "platform/ui/KeyMap.h"

#include <QMouseEvent>
#include <Qt>

#include "platform/ui/Messages.h"

namespace ui::detail {
namespace {

struct Pair {
  int qt;
  uint32_t vk;
};

constexpr Pair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},
};

std::optional<int> inFlight;  // user-interface thread only

}  // namespace

void SetKeyModifiersInFlight(std::optional<int> modifiers) {
  inFlight = modifiers;
}

std::optional<int> KeyModifiersInFlight() {
  return inFlight;
}

uint32_t VirtualKeyOf(int qtKey) {
  for (const Pair& p : kKeys) {
    if (p.qt == qtKey)
      return p.vk;
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
    return static_cast<uint32_t>('A' + (qtKey - Qt::Key_A));
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return static_cast<uint32_t>('0' + (qtKey - Qt::Key_0));
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
    return VK_F1 + static_cast<uint32_t>(qtKey - Qt::Key_F1);
  return 0;
}

int QtKeyOf(uint32_t virtualKey) {
  for (const Pair& p : kKeys) {
    if (p.vk == virtualKey)
      return p.qt;
  }
  if (virtualKey >= 'A' && virtualKey <= 'Z')
    return Qt::Key_A + static_cast<int>(virtualKey - 'A');
  if (virtualKey >= '0' && virtualKey <= '9')
    return Qt::Key_0 + static_cast<int>(virtualKey - '0');
  if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 12)
    return Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1);
  return 0;
}

WPARAM MouseKeys(const QMouseEvent& event) {
  WPARAM keys = 0;
  if (event.buttons() & Qt::LeftButton)
    keys |= MK_LBUTTON;
  if (event.buttons() & Qt::RightButton)
    keys |= MK_RBUTTON;
  if (event.modifiers() & Qt::ShiftModifier)
    keys |= MK_SHIFT;
  if (event.modifiers() & Qt::ControlModifier)
    keys |= MK_CONTROL;
  return keys;
}

}  // namespace ui::detail
