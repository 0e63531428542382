// The exports of the NuvoScreenComponents module: the four entry points of every COM server, over
// the component catalog.
#include "platform/classes/ClassRegistry.h"
#include "platform/components/screens/ScreenComponentCatalog.h"

using com::HRESULT;

namespace {

// An address inside this library for ModulePathOf. Internal linkage on purpose: an exported
// name could be bound to a definition in another file loaded before us.
const char kAnchor = 0;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] HRESULT DllGetClassObject(const com::CLSID& clsid,
                                                         const com::IID& iid, void** out) {
  return components::ScreenComponentCatalog::GetClassObject(clsid, iid, out);
}

// Components hold nothing that would outlive their objects, but the module stays loaded for the
// life of the process as every module does.
[[gnu::visibility("default")]] HRESULT DllCanUnloadNow() {
  return com::S_FALSE;
}

[[gnu::visibility("default")]] HRESULT DllRegisterServer() {
  try {
    return com::RegisterClasses(com::ModulePathOf(&kAnchor),
                                components::ScreenComponentCatalog::Registrations());
  } catch (...) {
    return com::E_OUTOFMEMORY;  // building the table is the only step that can throw
  }
}

[[gnu::visibility("default")]] HRESULT DllUnregisterServer() {
  try {
    return com::UnregisterClasses(components::ScreenComponentCatalog::Registrations());
  } catch (...) {
    return com::E_OUTOFMEMORY;
  }
}

}  // extern "C"
