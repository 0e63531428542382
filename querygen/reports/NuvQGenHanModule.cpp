// The exports of the NuvQGenHan module: its class factories and its registration. Each query class
// is one row of QueryClasses().
#include "platform/com/ModuleServer.h"
#include "querygen/reports/DetaileList/DetaileList.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/SlipRegist/SlipRegist.h"
#include "querygen/reports/common/ModuleObjects.h"

using com::HRESULT;

namespace {

std::vector<com::ModuleClass> QueryClasses() {
  using namespace nuvqgenhan;
  return {
      {{.clsid = kClsidNUVOSlipRegist,
        .progId = kProgIdNUVOSlipRegist,
        .description = kDescriptionNUVOSlipRegist,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOSlipRegist,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CSlipRegist>},
      {{.clsid = kClsidNUVODetaileList,
        .progId = kProgIdNUVODetaileList,
        .description = kDescriptionNUVODetaileList,
        .versionIndependentProgId = kVersionIndependentProgIdNUVODetaileList,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CDetaileList>},
  };
}

// An address inside this library for ModulePathOf. Internal linkage on purpose: an exported name
// could be bound to a definition in another file loaded before us.
const char kAnchor = 0;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] HRESULT DllGetClassObject(const com::CLSID& clsid,
                                                         const com::IID& iid, void** out) {
  return com::ModuleGetClassObject(QueryClasses, clsid, iid, out);
}

[[gnu::visibility("default")]] HRESULT DllCanUnloadNow() {
  return qgen::ModuleObject::CanUnloadNow();
}

[[gnu::visibility("default")]] HRESULT DllRegisterServer() {
  return com::ModuleRegister(QueryClasses, &kAnchor);
}

[[gnu::visibility("default")]] HRESULT DllUnregisterServer() {
  return com::ModuleUnregister(QueryClasses);
}

}  // extern "C"
