// The exports of the NuvHanyoExport module: the general data export's output-image producer as a
// COM server, over the component catalog.
#include "client/transfer/ExportImageProducer.h"
#include "platform/components/CatalogExports.h"

namespace {

constexpr components::CatalogEntry kEntries[] = {
    {{transfer::ExportImageProducer::kClsid, "ExportImageProducer"},
     &com::GetFactoryFor<transfer::ExportImageProducer>},
};

std::span<const components::CatalogEntry> CatalogEntries() {
  return kEntries;
}

}  // namespace
