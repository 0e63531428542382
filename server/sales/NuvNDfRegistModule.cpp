// The exports of the NuvNDfRegist module: its class factories and its registration. Each COM
// class of the module is one row of ServerClasses().
#include <vector>

#include "platform/com/ClassRegistry.h"
#include "server/sales/NDfRead.h"
#include "server/sales/NDfRegist.h"
#include "server/sales/NuvNDfRegistInterfaces.h"

using com::HRESULT;

namespace {

using GetFactory = HRESULT (*)(const com::IID&, void**);

struct ServerClass {
  com::ClassRegistration registration;
  GetFactory factory;
};

std::vector<ServerClass> ServerClasses() {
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

std::vector<com::ClassRegistration> Registrations() {
  std::vector<com::ClassRegistration> registrations;
  for (const ServerClass& c : ServerClasses())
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
    for (const ServerClass& c : ServerClasses()) {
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

// The business objects keep nothing that outlives them, but a module stays loaded for the life
// of the process, as every module does.
[[gnu::visibility("default")]] HRESULT DllCanUnloadNow() {
  return com::S_FALSE;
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
