// The keyboard line of the report. On Windows the keyboard type and subtype name it (texts 77 to
// 91) and follow as "（Type = %d Subtype = %04x）"; on Linux the XKB model of the console's
// keyboard setting names it (jp106 a Japanese 106/109 keyboard, pc101 and pc104 a 101/104
// keyboard, pc102 and pc105 an IBM enhanced keyboard) and follows as "（XKB model = %s）".
#pragma once

#include <cstdint>
#include <string>

namespace sysdoc {

class TextTable;

struct KeyboardFacts {
  int32_t type = 0;
  int32_t subtype = 0;
  std::string xkbModel;  // set on Linux: then type and subtype are not used
};

std::string KeyboardText(const KeyboardFacts& keyboard, const TextTable& texts);

}  // namespace sysdoc
