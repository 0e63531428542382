// Every component of the NuvoComponents module: its identity and its class factory. The
// module's exports (NuvoComponentsModule.cpp) register and create exactly these, as the screen
// components' module does its own catalog's.
#pragma once

#include <span>
#include <vector>

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ModuleServer.h"
#include "platform/components/ComponentCall.h"

namespace components {

struct CatalogEntry {
  ComponentInfo info;
  com::HRESULT (*factory)(const com::IID& iid, void** out);
};

class ComponentCatalog {
 public:
  static std::span<const CatalogEntry> Entries();
};

// A catalog's components as its module's classes (platform/classes/ModuleExports.h): ProgID
// "NUVOCMP.<name>.1", threading model "Both", and the component's factory.
std::vector<com::ModuleClass> ModuleClassesOf(std::span<const CatalogEntry> entries);

}  // namespace components
