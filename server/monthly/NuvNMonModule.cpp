// The exports of the NuvNMon module: the class factories of its three classes and their
// registration under the ProgIDs and CLSIDs of its type library.
#include "platform/classes/ModuleExports.h"
#include "server/monthly/ModuleObjects.h"
#include "server/monthly/NUVONMon.h"
#include "server/monthly/NUVONMonRegist.h"
#include "server/monthly/NUVONMonWrap.h"
#include "server/monthly/NuvNMonInterfaces.h"

namespace {

std::vector<com::ModuleClass> ModuleClasses() {
  using namespace nuvnmon;
  return {
      {{.clsid = kClsidNUVONMon,
        .progId = kProgIdNUVONMon,
        .description = kDescriptionNUVONMon,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONMon,
        .typeLib = kLibIdNUVNMONLib,
        .programmable = true},
       &com::GetFactoryFor<nmon::CNUVONMon>},
      {{.clsid = kClsidNUVONMonRegist,
        .progId = kProgIdNUVONMonRegist,
        .description = kDescriptionNUVONMonRegist,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONMonRegist,
        .typeLib = kLibIdNUVNMONLib,
        .programmable = false},
       &com::GetFactoryFor<nmon::CNUVONMonRegist>},
      {{.clsid = kClsidNUVONMonWrap,
        .progId = kProgIdNUVONMonWrap,
        .description = kDescriptionNUVONMonWrap,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONMonWrap,
        .typeLib = kLibIdNUVNMONLib,
        .programmable = true},
       &com::GetFactoryFor<nmon::CNUVONMonWrap>},
  };
}

// S_OK once no object of the module lives.
com::HRESULT ModuleCanUnloadNow() {
  return nmon::ModuleObject::CanUnloadNow();
}

}  // namespace
