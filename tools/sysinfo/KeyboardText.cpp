#include "tools/sysinfo/KeyboardText.h"

#include <string_view>

#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/SysdocTexts.h"

namespace sysdoc {
namespace {

int32_t WindowsKeyboardName(int32_t type, int32_t subtype) {
  if (type >= 1 && type <= 6)
    return 76 + type;  // texts 77 to 82
  if (type != 7)
    return 0;
  switch (subtype) {
    case 0:
      return 87;
    case 1:
      return 88;
    case 2:
      return 89;
    case 3:
      return 90;
    case 4:
      return 91;
    case 0xD01:
      return 83;
    case 0xD02:
      return 84;
    case 0xD03:
      return 85;
    case 0xD04:
      return 86;
    default:
      return 0;
  }
}

int32_t XkbKeyboardName(std::string_view model) {
  if (model == "jp106")
    return 89;
  if (model == "pc101" || model == "pc104")
    return 87;
  if (model == "pc102" || model == "pc105")
    return 80;
  return 0;
}

}  // namespace

std::string KeyboardText(const KeyboardFacts& keyboard, const TextTable& texts) {
  if (!keyboard.xkbModel.empty()) {
    const int32_t name = XkbKeyboardName(keyboard.xkbModel);
    return (name != 0 ? texts.Get(name) : std::string()) +
           Printf("（XKB model = %s）", keyboard.xkbModel.c_str());
  }
  const int32_t name = WindowsKeyboardName(keyboard.type, keyboard.subtype);
  std::string text = (name != 0 ? texts.Get(name) : std::string()) +
                     Printf("（Type = %d Subtype = %04x）", keyboard.type,
                            static_cast<unsigned>(keyboard.subtype));
  if (keyboard.type == 4 && keyboard.subtype == 8)
    text += "\r\n\t" + texts.Get(92);
  return text;
}

}  // namespace sysdoc
