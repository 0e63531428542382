// Icons of the import screen's buttons: given always, or only when the user's design setting
// (NUVO.CFG [DESIGN] ShowIcon 1) asks for icons.
#pragma once

#include <cstdint>

namespace nuvclient {
class CNuvButton;
}

namespace transfer {

void GiveButtonIcon(nuvclient::CNuvButton& button, int32_t icon, bool always = false);

}  // namespace transfer
