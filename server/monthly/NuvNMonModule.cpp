// The exports of the NuvNMon module: the class factories of its three classes and their
// registration under the ProgIDs and CLSIDs of its type library.
#include <vector>

#include "platform/com/ClassRegistry.h"
#include "server/monthly/ModuleObjects.h"
#include "server/monthly/NUVONMon.h"
#include "server/monthly/NUVONMonRegist.h"
#include "server/monthly/NUVONMonWrap.h"
#include "server/monthly/NuvNMonInterfaces.h"

using com::HRESULT;

namespace {

using GetFactory = HRESULT (*)(const com::IID&, void**);

struct ModuleClass {
  com::ClassRegistration registration;
  GetFactory factory;
};

std::vector<ModuleClass> ModuleClasses() {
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

std::vector<com::ClassRegistration> Registrations() {
  std::vector<com::ClassRegistration> registrations;
  for (const ModuleClass& c : ModuleClasses())
    registrations.push_back(c.registration);
  return registrations;
}

// An address inside this library for ModulePathOf. Internal linkage on purpose: an exported name
// could be bound to a definition in another file loaded before us.
const char kAnchor = 0;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] HRESULT DllGetClassObject(const com::CLSID& clsid,
                                                         const com::IID& iid, void** out) {
  try {
    for (const ModuleClass& c : ModuleClasses()) {
      if (c.registration.clsid == clsid)
        return c.factory(iid, out);
    }
  } catch (...) {
    if (out != nullptr)
      *out = nullptr;
    return com::E_OUTOFMEMORY;  // building the table is the only step that can throw
  }
  if (out != nullptr)
    *out = nullptr;
  return com::CLASS_E_CLASSNOTAVAILABLE;
}

[[gnu::visibility("default")]] HRESULT DllCanUnloadNow() {
  return nmon::ModuleObject::Live() == 0 ? com::S_OK : com::S_FALSE;
}

[[gnu::visibility("default")]] HRESULT DllRegisterServer() {
  try {
    return com::RegisterClasses(com::ModulePathOf(&kAnchor), Registrations());
  } catch (...) {
    return com::E_OUTOFMEMORY;
  }
}

[[gnu::visibility("default")]] HRESULT DllUnregisterServer() {
  try {
    return com::UnregisterClasses(Registrations());
  } catch (...) {
    return com::E_OUTOFMEMORY;
  }
}

}  // extern "C"
