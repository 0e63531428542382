// The exports of the NuvNMon module: the class factories of its three classes and their
// registration under the ProgIDs and CLSIDs of its type library.
#include "platform/classes/ModuleServer.h"
#include "server/monthly/ModuleObjects.h"
#include "server/monthly/NUVONMon.h"
#include "server/monthly/NUVONMonRegist.h"
#include "server/monthly/NUVONMonWrap.h"
#include "server/monthly/NuvNMonInterfaces.h"

using com::HRESULT;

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

// An address inside this library for ModulePathOf. Internal linkage on purpose: an exported name
// could be bound to a definition in another file loaded before us.
const char kAnchor = 0;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] HRESULT DllGetClassObject(const com::CLSID& clsid,
                                                         const com::IID& iid, void** out) {
  return com::ModuleGetClassObject(ModuleClasses, clsid, iid, out);
}

[[gnu::visibility("default")]] HRESULT DllCanUnloadNow() {
  return nmon::ModuleObject::CanUnloadNow();
}

[[gnu::visibility("default")]] HRESULT DllRegisterServer() {
  return com::ModuleRegister(ModuleClasses, &kAnchor);
}

[[gnu::visibility("default")]] HRESULT DllUnregisterServer() {
  return com::ModuleUnregister(ModuleClasses);
}

}  // extern "C"
