/*
 * Binds the receipt slip type to the payment side, adding no behaviour.
 */
#include "client/transfer/HanyoSiharai.h"

namespace transfer {

CHanyoSiharai::CHanyoSiharai() : CHanyoNyukin(kPaymentSide) {}

}  // namespace transfer
