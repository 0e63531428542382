// The exports of the NuvoScreenComponents module: the four entry points of every COM server, over
// the component catalog.
#include "platform/classes/ModuleExports.h"
#include "platform/components/screens/ScreenComponentCatalog.h"

namespace {

std::vector<com::ModuleClass> ModuleClasses() {
  return components::ModuleClassesOf(components::ScreenComponentCatalog::Entries());
}

// Components hold nothing that would outlive their objects, but the module stays loaded for the
// life of the process as every module does.
com::HRESULT ModuleCanUnloadNow() {
  return com::S_FALSE;
}

}  // namespace
