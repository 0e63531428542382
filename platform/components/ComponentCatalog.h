// Every component of the NuvoComponents module: its identity and its class factory. The
// module's exports (NuvoComponentsModule.cpp) register and create exactly these.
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

class ComponentCatalog {
 public:
  static std::span<const CatalogEntry> Entries();
  // One registration per component: ProgID "NUVOCMP.<name>.1", threading model "Both".
  static std::vector<com::ClassRegistration> Registrations();
  // DllGetClassObject: CLASS_E_CLASSNOTAVAILABLE (out null) for a CLSID not in the catalog.
  static com::HRESULT GetClassObject(const com::CLSID& clsid, const com::IID& iid, void** out);
};

}  // namespace components
