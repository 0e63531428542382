// What the sales screen keeps of the masters, made when it starts and again for the refresh
// command: the company's project classes, the form's expansion item names, the slip classes with
// their names, and whether the login user sees costs and gross profits. The parts that only
// read these take them in place of the document.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "client/sales/SlipDivisions.h"
#include "client/sales/SlipLookups.h"

namespace j6360 {

struct MasterLists {
  std::array<ProjectClass, 3> projectClasses{};
  std::array<std::u16string, 6> itemNames{};
  SlipDivisions slipDivisions;
  // 1 when the login user sees costs and gross profits.
  int16_t userAuthorityArari = 0;
};

}  // namespace j6360
