// The exports of the NuvNSstMaking module: the class factories of its statement making class and
// its statement print class, and their registration under the ProgIDs and CLSIDs of its type
// library.
#include "platform/classes/ModuleExports.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/ModuleObjects.h"
#include "server/statement/making/NSstMaking.h"
#include "server/statement/print/NSstMakingPrint.h"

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
      {{.clsid = kClsidNUVONSstMakingPrint,
        .progId = kProgIdNUVONSstMakingPrint,
        .description = kDescriptionNUVONSstMakingPrint,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONSstMakingPrint,
        .typeLib = kLibIdNuvNSstMaking,
        .programmable = true},
       &com::GetFactoryFor<nsst::CNSstMakingPrint>},
  };
}

// S_OK once no object of the module lives.
com::HRESULT ModuleCanUnloadNow() {
  return nsst::ModuleObject::CanUnloadNow();
}

}  // namespace
