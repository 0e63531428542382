// The exports of the NuvNDfRegist module: its class factories and its registration. Each COM
// class of the module is one row of ModuleClasses().
#include "platform/classes/ModuleExports.h"
#include "server/sales/NuvNDfRegistInterfaces.h"
#include "server/sales/read/NDfRead.h"
#include "server/sales/regist/NDfRegist.h"
#include "server/sales/wrap/NDfRegistWrap.h"

namespace {

std::vector<com::ModuleClass> ModuleClasses() {
  using namespace nuvndfregist;
  return {
      {{.clsid = kClsidNUVONDfRead,
        .progId = kProgIdNUVONDfRead,
        .description = kDescriptionNUVONDfRead,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONDfRead,
        .typeLib = kLibIdNuvNDfRegist,
        .programmable = true},
       &com::GetFactoryFor<CNDfRead>},
      {{.clsid = kClsidNUVONDfRegist,
        .progId = kProgIdNUVONDfRegist,
        .description = kDescriptionNUVONDfRegist,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONDfRegist,
        .typeLib = kLibIdNuvNDfRegist,
        .programmable = true},
       &com::GetFactoryFor<CNDfRegist>},
      {{.clsid = kClsidNUVONDfRegistWrap,
        .progId = kProgIdNUVONDfRegistWrap,
        .description = kDescriptionNUVONDfRegistWrap,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONDfRegistWrap,
        .typeLib = kLibIdNuvNDfRegist,
        .programmable = true},
       &com::GetFactoryFor<CNDfRegistWrap>},
  };
}

// The business objects keep nothing that outlives them, but a module stays loaded for the life
// of the process, as every module does.
com::HRESULT ModuleCanUnloadNow() {
  return com::S_FALSE;
}

}  // namespace
