// The slip number typed under manual numbering, taken from its field into the slip: there must
// be one at registration, and a new slip may not take
// a number a stored slip of the same kind already carries (the server never checks a typed
// number itself, so two slips would share it).
#pragma once

#include <cstdint>

#include "client/order/FormPieces.h"

namespace j5240 {

struct ScreenMode;

class SlipNumberCheck {
 public:
  static constexpr int32_t kNoNumber = 1789, kNumberInUse = 1834;

  SlipNumberCheck(FormPieces pieces, const ScreenMode& mode) : p_(pieces), mode_(mode) {}

  // True when the header's number (none yet passes) may be the slip's; else the message was shown.
  bool Check();
  // As Check, and under manual numbering a number is required.
  bool CheckRegistrable();
  // Under manual numbering an empty number field of a new slip gets the slip's number, or the
  // next one the server draws (a number drawn and not used leaves a gap, never a second slip
  // with it). A failure of the server is shown and the field stays empty for the clerk.
  void ProposeNumber();

 private:
  FormPieces p_;
  const ScreenMode& mode_;
};

}  // namespace j5240
