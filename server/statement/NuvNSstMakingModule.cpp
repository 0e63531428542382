// The exports of the NuvNSstMaking module: the class factory of its statement making class and
// its registration under the ProgIDs and CLSID of its type library.
#include "platform/classes/ModuleExports.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/ModuleObjects.h"
#include "server/statement/making/NSstMaking.h"

namespace {

std::vector<com::ModuleClass> ModuleClasses() {
  using namespace nuvnsstmaking;
  return {
      {{.clsid = kClsidNUVONSstMaking,
        .progId = kProgIdNUVONSstMaking,
        .description = kDescriptionNUVONSstMaking,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONSstMaking,
        .typeLib = kLibIdNuvNSstMaking,
        .programmable = true},
       &com::GetFactoryFor<nsst::CNSstMaking>},
  };
}

// S_OK once no object of the module lives.
com::HRESULT ModuleCanUnloadNow() {
  return nsst::ModuleObject::CanUnloadNow();
}

}  // namespace
