// The exports of the NuvNDfRegist module: its class factories and its registration. Each COM
// class of the module is one row of ServerClasses().
#include "platform/classes/ModuleServer.h"
#include "server/sales/NuvNDfRegistInterfaces.h"
#include "server/sales/read/NDfRead.h"
#include "server/sales/regist/NDfRegist.h"

using com::HRESULT;

namespace {

std::vector<com::ModuleClass> ServerClasses() {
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
  };
}

// An address inside this library for ModulePathOf. Internal linkage on purpose: an exported name
// could be bound to a definition in another file loaded before us.
const char kAnchor = 0;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] HRESULT DllGetClassObject(const com::CLSID& clsid,
                                                         const com::IID& iid, void** out) {
  return com::ModuleGetClassObject(ServerClasses, clsid, iid, out);
}

// The business objects keep nothing that outlives them, but a module stays loaded for the life
// of the process, as every module does.
[[gnu::visibility("default")]] HRESULT DllCanUnloadNow() {
  return com::S_FALSE;
}

[[gnu::visibility("default")]] HRESULT DllRegisterServer() {
  return com::ModuleRegister(ServerClasses, &kAnchor);
}

[[gnu::visibility("default")]] HRESULT DllUnregisterServer() {
  return com::ModuleUnregister(ServerClasses);
}

}  // extern "C"
