// Every component of the NuvoScreenComponents module: the outside components the screens use
// that show windows or print (the print engine, the master reader and its reference windows,
// the pending-slip list, the input settings, the users' rights). The module's exports
// (ScreenComponentsModule.cpp) register and create exactly these.
#pragma once

#include <span>
#include <vector>

#include "platform/classes/ClassRegistry.h"
#include "platform/components/ComponentCatalog.h"

namespace components {

class ScreenComponentCatalog {
 public:
  static std::span<const CatalogEntry> Entries();
  // One registration per component: ProgID "NUVOCMP.<name>.1", threading model "Both".
  static std::vector<com::ClassRegistration> Registrations();
  // DllGetClassObject: CLASS_E_CLASSNOTAVAILABLE (out null) for a CLSID not in the catalog.
  static com::HRESULT GetClassObject(const com::CLSID& clsid, const com::IID& iid, void** out);
};

}  // namespace components
