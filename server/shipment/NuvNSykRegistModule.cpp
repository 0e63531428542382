// The exports of the NuvNSykRegist module: its class factories and its registration. Each COM
// class of the module is one row of ModuleClasses().
#include "platform/classes/ModuleExports.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "server/shipment/read/NSykRead.h"
#include "server/shipment/regist/NSykRegist.h"
#include "server/shipment/wrap/NSykRegistWrap.h"

namespace {

std::vector<com::ModuleClass> ModuleClasses() {
  using namespace nuvnsykregist;
  return {
      {{.clsid = kClsidNUVONSykRead,
        .progId = kProgIdNUVONSykRead,
        .description = kDescriptionNUVONSykRead,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONSykRead,
        .typeLib = kLibIdNuvNSykRegist,
        .programmable = true},
       &com::GetFactoryFor<CNSykRead>},
      {{.clsid = kClsidNUVONSykRegist,
        .progId = kProgIdNUVONSykRegist,
        .description = kDescriptionNUVONSykRegist,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONSykRegist,
        .typeLib = kLibIdNuvNSykRegist,
        .programmable = true},
       &com::GetFactoryFor<CNSykRegist>},
      {{.clsid = kClsidNUVONSykRegistWrap,
        .progId = kProgIdNUVONSykRegistWrap,
        .description = kDescriptionNUVONSykRegistWrap,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONSykRegistWrap,
        .typeLib = kLibIdNuvNSykRegist,
        .programmable = true},
       &com::GetFactoryFor<CNSykRegistWrap>},
  };
}

// The business objects keep nothing that outlives them, but a module stays loaded for the life
// of the process, as every module does.
com::HRESULT ModuleCanUnloadNow() {
  return com::S_FALSE;
}

}  // namespace
