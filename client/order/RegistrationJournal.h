// The order slip queued for registration as its journal keeps it (the kit's SlipJournal): the
// slip's copy, its line memos and what goes with it. A slip read back after the screen ended is
// registered for nobody waiting: the print the clerk asked for then is left out.
#pragma once

#include <string>

#include "client/order/RegistrationQueue.h"

namespace j5240 {

// The journal of the screen `programId` ("J5240", "P5240"), whose failures go to `failureLog`.
RegistrationQueue::Journal RegistrationJournal(const std::string& programId,
                                               const std::string& failureLog);

}  // namespace j5240
