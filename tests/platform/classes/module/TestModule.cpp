// The exports of the test module, as every module has them.
#include <vector>

#include "platform/classes/ClassRegistry.h"
#include "tests/platform/classes/module/Census.h"
#include "tests/platform/classes/module/Counter.h"
#include "tests/platform/classes/module/TestModuleInterfaces.h"

using com::HRESULT;

namespace {

using nuvo_test_module::Census;
using nuvo_test_module::Counter;

std::vector<com::ClassRegistration> Classes() {
  using namespace nuvo_test_module;
  return {
      {.clsid = kClsidCounter,
       .progId = kProgIdCounter,
       .description = kDescriptionCounter,
       .versionIndependentProgId = kVersionIndependentProgIdCounter,
       .typeLib = kLibIdTestModule,
       .programmable = true},
      {.clsid = kClsidCensus, .progId = kProgIdCensus, .description = kDescriptionCensus},
  };
}

// An address inside this library for ModulePathOf. Internal linkage on purpose: an exported
// name could be bound to a definition in another file loaded before us.
const char kAnchor = 0;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] HRESULT DllGetClassObject(const com::CLSID& clsid,
                                                         const com::IID& iid, void** out) {
  if (clsid == nuvo_test_module::kClsidCounter)
    return com::GetFactoryFor<Counter>(iid, out);
  if (clsid == nuvo_test_module::kClsidCensus)
    return com::GetFactoryFor<Census>(iid, out);
  if (out != nullptr)
    *out = nullptr;
  return com::CLASS_E_CLASSNOTAVAILABLE;
}

[[gnu::visibility("default")]] HRESULT DllCanUnloadNow() {
  return Counter::Live() == 0 ? com::S_OK : com::S_FALSE;
}

[[gnu::visibility("default")]] HRESULT DllRegisterServer() {
  try {
    return com::RegisterClasses(com::ModulePathOf(&kAnchor), Classes());
  } catch (...) {
    return com::E_OUTOFMEMORY;  // building the table is the only step that can throw
  }
}

[[gnu::visibility("default")]] HRESULT DllUnregisterServer() {
  try {
    return com::UnregisterClasses(Classes());
  } catch (...) {
    return com::E_OUTOFMEMORY;
  }
}

}  // extern "C"
