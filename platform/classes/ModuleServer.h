// What a module's four exports do, the same for every module: the module lists its classes once
// and forwards each export here.
//
//   std::vector<com::ModuleClass> Classes() { return {{{.clsid = ..., .progId = ...},
//                                                      &com::GetFactoryFor<CFoo>}}; }
//   const char kAnchor = 0;  // internal linkage: an address that is surely inside this module
//   extern "C" [[gnu::visibility("default")]] HRESULT DllGetClassObject(
//       const CLSID& clsid, const IID& iid, void** out) {
//     return com::ModuleGetClassObject(Classes, clsid, iid, out);
//   }
//   ... DllCanUnloadNow: FooModuleObject::CanUnloadNow(); DllRegisterServer:
//   com::ModuleRegister(Classes, &kAnchor); DllUnregisterServer: com::ModuleUnregister(Classes).
//
// The table is made by a function so that building it (which allocates) happens inside the
// guarded calls; nothing thrown ever crosses the C boundary.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/HResult.h"

namespace com {

struct ModuleClass {
  ClassRegistration registration;
  HRESULT (*factory)(const IID& iid, void** out) = nullptr;
};

using ModuleClassTable = std::vector<ModuleClass> (*)();

// DllGetClassObject: the factory of `clsid`, or CLASS_E_CLASSNOTAVAILABLE (out null).
HRESULT ModuleGetClassObject(ModuleClassTable classes, const CLSID& clsid, const IID& iid,
                             void** out) noexcept;
// DllRegisterServer: registers every class with the path of the module holding `anchor`.
HRESULT ModuleRegister(ModuleClassTable classes, const void* anchor) noexcept;
// DllUnregisterServer.
HRESULT ModuleUnregister(ModuleClassTable classes) noexcept;

// The live objects of one module, which its DllCanUnloadNow answers from. Every class of the
// module holds one as a member. `ModuleTag` is a type of the module's own, so that each module
// keeps a count of its own.
template <class ModuleTag>
class ModuleObject {
 public:
  ModuleObject() { live_.fetch_add(1, std::memory_order_relaxed); }
  ~ModuleObject() { live_.fetch_sub(1, std::memory_order_acq_rel); }
  ModuleObject(const ModuleObject&) = delete;
  ModuleObject& operator=(const ModuleObject&) = delete;

  static int32_t Live() { return live_.load(std::memory_order_acquire); }
  static HRESULT CanUnloadNow() { return Live() == 0 ? S_OK : S_FALSE; }

 private:
  static inline std::atomic<int32_t> live_{0};
};

}  // namespace com
