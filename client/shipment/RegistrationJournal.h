// The shipment slip queued for registration as its journal keeps it (the kit's SlipJournal): the
// slip's copy, what the failure log writes beside its lines and what goes with it. A slip read
// back after the screen ended is registered for nobody waiting: the caller that waited for its
// id and the prints asked for then are left out.
#pragma once

#include "client/shipment/SlipRegistration.h"

namespace j9460 {

slipkit::RegistQueue<QueuedSlip>::Journal RegistrationJournal();

}  // namespace j9460
