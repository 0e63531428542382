// The four exports of a COM module, the same for every module. Include this header in exactly one
// source of the module, which then defines, in an unnamed namespace:
//
//   std::vector<com::ModuleClass> ModuleClasses();  // the module's classes, one row each
//   com::HRESULT ModuleCanUnloadNow();              // S_OK once no object of the module lives
//
// The table is made by a function so that building it (which allocates) happens inside the
// guarded calls; nothing thrown ever crosses the C boundary.
#pragma once

#include <vector>

#include "platform/classes/ModuleServer.h"
#include "platform/com/HResult.h"

namespace {

std::vector<com::ModuleClass> ModuleClasses();
com::HRESULT ModuleCanUnloadNow();

// An address inside this library for ModulePathOf. Internal linkage on purpose: an exported name
// could be bound to a definition in another file loaded before us.
const char kModuleAnchor = 0;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] com::HRESULT DllGetClassObject(const com::CLSID& clsid,
                                                              const com::IID& iid, void** out) {
  return com::ModuleGetClassObject(ModuleClasses, clsid, iid, out);
}

[[gnu::visibility("default")]] com::HRESULT DllCanUnloadNow() {
  return ModuleCanUnloadNow();
}

[[gnu::visibility("default")]] com::HRESULT DllRegisterServer() {
  return com::ModuleRegister(ModuleClasses, &kModuleAnchor);
}

[[gnu::visibility("default")]] com::HRESULT DllUnregisterServer() {
  return com::ModuleUnregister(ModuleClasses);
}

}  // extern "C"
