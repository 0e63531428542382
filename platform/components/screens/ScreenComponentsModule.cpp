// The exports of the NuvoScreenComponents module: the four entry points of every COM server, over
// the component catalog.
#include "platform/components/CatalogExports.h"
#include "platform/components/screens/ScreenComponentCatalog.h"

namespace {

std::span<const components::CatalogEntry> CatalogEntries() {
  return components::ScreenComponentCatalog::Entries();
}

}  // namespace
