// CNuvButtonEx: the maker's push button that tells the window it lies on when it gets the
// focus: it posts NUVM_BUTTONFOCUS with its own window as wParam, so the message arrives after
// the focus change has been handled.
#pragma once

#include "client/common/NuvButton.h"

namespace nuvclient {

class CNuvButtonEx : public CNuvButton {
 public:
  CNuvButtonEx();
};

}  // namespace nuvclient
