// The exports of the NuvNJucRegist module: its class factories and its registration. Each COM
// class of the module is one row of ModuleClasses().
#include "platform/classes/ModuleExports.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "server/order/read/NJucRead.h"
#include "server/order/regist/NJucRegist.h"
#include "server/order/wrap/NJucRegistWrap.h"

namespace {

std::vector<com::ModuleClass> ModuleClasses() {
  using namespace nuvnjucregist;
  return {
      {{.clsid = kClsidNUVONJucRead,
        .progId = kProgIdNUVONJucRead,
        .description = kDescriptionNUVONJucRead,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONJucRead,
        .typeLib = kLibIdNuvNJucRegist,
        .programmable = true},
       &com::GetFactoryFor<CNJucRead>},
      {{.clsid = kClsidNUVONJucRegist,
        .progId = kProgIdNUVONJucRegist,
        .description = kDescriptionNUVONJucRegist,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONJucRegist,
        .typeLib = kLibIdNuvNJucRegist,
        .programmable = true},
       &com::GetFactoryFor<CNJucRegist>},
      {{.clsid = kClsidNUVONJucRegistWrap,
        .progId = kProgIdNUVONJucRegistWrap,
        .description = kDescriptionNUVONJucRegistWrap,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONJucRegistWrap,
        .typeLib = kLibIdNuvNJucRegist,
        .programmable = true},
       &com::GetFactoryFor<CNJucRegistWrap>},
  };
}

// The business objects keep nothing that outlives them, but a module stays loaded for the life
// of the process, as every module does.
com::HRESULT ModuleCanUnloadNow() {
  return com::S_FALSE;
}

}  // namespace
