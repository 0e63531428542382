// The exports of the NuvQGenHan module: its class factories and its registration. Each query class
// is one row of QueryClasses().
#include <vector>

#include "platform/com/ClassRegistry.h"
#include "querygen/reports/ModuleObjects.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/SlipRegist.h"

using com::HRESULT;

namespace {

using GetFactory = HRESULT (*)(const com::IID&, void**);

struct QueryClass {
  com::ClassRegistration registration;
  GetFactory factory;
};

std::vector<QueryClass> QueryClasses() {
  using namespace nuvqgenhan;
  return {
      {{.clsid = kClsidNUVOSlipRegist,
        .progId = kProgIdNUVOSlipRegist,
        .description = kDescriptionNUVOSlipRegist,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOSlipRegist,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CSlipRegist>},
  };
}

std::vector<com::ClassRegistration> Registrations() {
  std::vector<com::ClassRegistration> registrations;
  for (const QueryClass& c : QueryClasses())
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
    for (const QueryClass& c : QueryClasses()) {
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
  return qgen::ModuleObject::Live() == 0 ? com::S_OK : com::S_FALSE;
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
