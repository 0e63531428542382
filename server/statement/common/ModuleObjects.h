// The count of live objects of the NuvNSstMaking module, which DllCanUnloadNow answers from: every
// class of the module holds one ModuleObject as a member.
#pragma once

#include "platform/classes/ModuleServer.h"

namespace nsst {

struct NuvNSstMakingModuleTag;
using ModuleObject = com::ModuleObject<NuvNSstMakingModuleTag>;

}  // namespace nsst
