// The exports of the NuvHanyoExport module: the general data export's output-image producer as a
// COM server. The module's one class is the row of ModuleClasses().
#include "client/transfer/ExportImageProducer.h"
#include "platform/classes/ModuleExports.h"

namespace {

std::vector<com::ModuleClass> ModuleClasses() {
  return {{{.clsid = transfer::ExportImageProducer::kClsid,
            .progId = "NUVO.ExportImageProducer.1",
            .description = "ExportImageProducer",
            .versionIndependentProgId = "NUVO.ExportImageProducer"},
           &com::GetFactoryFor<transfer::ExportImageProducer>}};
}

// The producer keeps nothing that outlives its objects, but a module stays loaded for the life of
// the process, as every module does.
com::HRESULT ModuleCanUnloadNow() {
  return com::S_FALSE;
}

}  // namespace
