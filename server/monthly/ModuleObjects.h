// The count of live objects of the module, which DllCanUnloadNow answers from: a live object
// keeps the module loaded. Every class of the module holds one ModuleObject as a member.
#pragma once

#include "platform/classes/ModuleServer.h"

namespace nmon {

struct NuvNMonModuleTag;
using ModuleObject = com::ModuleObject<NuvNMonModuleTag>;

}  // namespace nmon
