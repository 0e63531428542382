// The sales slip queued for registration as its journal keeps it (the kit's SlipJournal): every
// field of the copy and what goes with it. A slip read back after the screen ended is registered
// for nobody waiting: what a screen that asked for it would have been told, and the print the
// clerk asked for then, are left out.
#pragma once

#include "client/sales/RegistQueue.h"

namespace j6360 {

RegistQueue::Journal RegistJournal();

}  // namespace j6360
