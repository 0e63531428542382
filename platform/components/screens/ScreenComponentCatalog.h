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
};

}  // namespace components
