/*
 * Walks a module's class table to answer its exports: a lookup by class id calls the matching
 * row's factory, and two other calls hand the rows' registrations on to be registered or removed.
 */
#include "platform/classes/ModuleServer.h"

namespace com {
namespace {

// Copying can throw, so both callers run this inside their try block.
std::vector<ClassRegistration> Registrations(ModuleClassTable classes) {
  std::vector<ClassRegistration> registrations;
  for (const ModuleClass& c : classes())
    registrations.push_back(c.registration);
  return registrations;
}

}  // namespace

HRESULT ModuleGetClassObject(ModuleClassTable classes, const CLSID& clsid, const IID& iid,
                             void** out) noexcept {
  // Cleared before the table is built, so a caught exception or an unknown class leaves null here.
  if (out != nullptr)
    *out = nullptr;
  try {
    for (const ModuleClass& c : classes()) {
      if (c.registration.clsid == clsid)
        return c.factory(iid, out);
    }
  } catch (...) {
    return E_OUTOFMEMORY;  // building the table is the only step that can throw
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT ModuleRegister(ModuleClassTable classes, const void* anchor) noexcept {
  try {
    return RegisterClasses(ModulePathOf(anchor), Registrations(classes));
  } catch (...) {
    return E_OUTOFMEMORY;
  }
}

HRESULT ModuleUnregister(ModuleClassTable classes) noexcept {
  try {
    return UnregisterClasses(Registrations(classes));
  } catch (...) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace com
