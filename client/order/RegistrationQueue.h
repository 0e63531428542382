// The order screen's queue: the kit's registration queue over its items.
#pragma once

#include "client/order/OrderRegistration.h"
#include "client/slipkit/RegistQueue.h"

namespace j5240 {

using RegistrationQueue = slipkit::RegistQueue<RegistrationQueueItem>;

}  // namespace j5240
