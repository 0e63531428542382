// Every component of the NuvoComponents module: its identity and its class factory. The
// module's exports (NuvoComponentsModule.cpp, through CatalogExports.h) register and create
// exactly these.
#pragma once

#include <span>
#include <vector>

#include "platform/classes/ClassRegistry.h"
#include "platform/components/ComponentCall.h"

namespace components {

struct CatalogEntry {
  ComponentInfo info;
  com::HRESULT (*factory)(const com::IID& iid, void** out);
};

// The entry of component class T: its identity (T::kInfo) and the class registry's factory.
template <class T>
constexpr CatalogEntry EntryOf() {
  return {T::kInfo, &com::GetFactoryFor<T>};
}

class ComponentCatalog {
 public:
  static std::span<const CatalogEntry> Entries();
};

// What a component module's exports do over its catalog (CatalogExports.h).
// One registration per component: ProgID "NUVOCMP.<name>.1", threading model "Both".
std::vector<com::ClassRegistration> CatalogRegistrations(std::span<const CatalogEntry> entries);
// DllGetClassObject: CLASS_E_CLASSNOTAVAILABLE (out null) for a CLSID not in the catalog.
com::HRESULT CatalogClassObject(std::span<const CatalogEntry> entries, const com::CLSID& clsid,
                                const com::IID& iid, void** out);

}  // namespace components
