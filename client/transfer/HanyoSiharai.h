// CHanyoSiharai: the slip type that imports payment slips (kind 20): the receipt slip type on
// the purchase side (HanyoNyukin.h), with the payment record and the supplier as the partner.
#pragma once

#include "client/transfer/HanyoNyukin.h"

namespace transfer {

class CHanyoSiharai : public CHanyoNyukin {
 public:
  CHanyoSiharai();
};

}  // namespace transfer
