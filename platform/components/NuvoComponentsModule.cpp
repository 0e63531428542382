// The exports of the NuvoComponents module: the four entry points of every COM server, over
// the component catalog.
#include "platform/components/CatalogExports.h"
#include "platform/components/ComponentCatalog.h"

namespace {

std::span<const components::CatalogEntry> CatalogEntries() {
  return components::ComponentCatalog::Entries();
}

}  // namespace
