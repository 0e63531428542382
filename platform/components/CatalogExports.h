// The four exports of a component module, over its catalog. Include this header in exactly one
// source of the module, which then defines, in an unnamed namespace:
//
//   std::span<const components::CatalogEntry> CatalogEntries();  // the module's catalog
//
// Components hold nothing that would outlive their objects, but the module stays loaded for the
// life of the process as every module does. Building the registration table is the only step
// that can throw; nothing thrown crosses the C boundary.
#pragma once

#include <span>

#include "platform/classes/ClassRegistry.h"
#include "platform/components/ComponentCatalog.h"

namespace {

std::span<const components::CatalogEntry> CatalogEntries();

// An address inside this library for ModulePathOf. Internal linkage on purpose: an exported name
// could be bound to a definition in another file loaded before us.
const char kModuleAnchor = 0;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] com::HRESULT DllGetClassObject(const com::CLSID& clsid,
                                                              const com::IID& iid, void** out) {
  return components::CatalogClassObject(CatalogEntries(), clsid, iid, out);
}

[[gnu::visibility("default")]] com::HRESULT DllCanUnloadNow() {
  return com::S_FALSE;
}

[[gnu::visibility("default")]] com::HRESULT DllRegisterServer() {
  try {
    return com::RegisterClasses(com::ModulePathOf(&kModuleAnchor),
                                components::CatalogRegistrations(CatalogEntries()));
  } catch (...) {
    return com::E_OUTOFMEMORY;
  }
}

[[gnu::visibility("default")]] com::HRESULT DllUnregisterServer() {
  try {
    return com::UnregisterClasses(components::CatalogRegistrations(CatalogEntries()));
  } catch (...) {
    return com::E_OUTOFMEMORY;
  }
}

}  // extern "C"
