// Object creation by CLSID or ProgID through the class registry.
//
// Registering a module writes, in the registry store (platform/win/Registry.h), under
// HKEY_CLASSES_ROOT:
//   CLSID\{clsid}                  default value: the class description
//   CLSID\{clsid}\InprocServer32   default value: the module's path; "ThreadingModel": "Both"
//   CLSID\{clsid}\ProgID           default value: the ProgID
//   <ProgID>                       default value: the description
//   <ProgID>\CLSID                 default value: "{clsid}"
// and, for a class that names them:
//   CLSID\{clsid}\VersionIndependentProgID   default value: the version-independent ProgID
//   CLSID\{clsid}\Programmable               (empty key)
//   CLSID\{clsid}\TypeLib                    default value: "{libid}"
//   <VersionIndependentProgID>                default value: the description
//   <VersionIndependentProgID>\CLSID          default value: "{clsid}"
//   <VersionIndependentProgID>\CurVer         default value: the ProgID
// Creating an object looks the CLSID up there, loads the module with dlopen (once per process;
// modules stay loaded until the process ends) and asks its DllGetClassObject for the class
// factory. Every call here is thread-safe.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"

namespace com {

class IClassFactory : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("{00000001-0000-0000-C000-000000000046}");
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) = 0;
  virtual HRESULT LockServer(bool lock) = 0;
};

// The four exports of a module (extern "C" in the module):
//   HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** out);
//   HRESULT DllCanUnloadNow();
//   HRESULT DllRegisterServer();
//   HRESULT DllUnregisterServer();
using DllGetClassObjectFn = HRESULT (*)(const CLSID&, const IID&, void**);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();

// CoCreateInstance: REGDB_E_CLASSNOTREG for a CLSID that is not registered, CO_E_DLLNOTFOUND
// when its module cannot be loaded, CO_E_ERRORINDLL when it lacks DllGetClassObject, the
// factory's code otherwise (CLASS_E_CLASSNOTAVAILABLE, E_NOINTERFACE ...); REGDB_E_READREGDB
// when the store cannot be read. *out is null on every failure.
// Failures of the registry's own (not the factory's codes) leave their reason as this thread's
// error information (ErrorInfo.h), e.g. the loader's message for CO_E_DLLNOTFOUND.
HRESULT CreateInstance(const CLSID& clsid, const IID& iid, void** out);
// By ProgID ("NUVOSVR.NUVONMon.1"): CO_E_CLASSSTRING when the ProgID is unknown or not a plain
// key name (empty, a backslash or control character).
HRESULT CreateInstance(std::string_view progId, const IID& iid, void** out);

template <class T>
HRESULT CreateInstance(const CLSID& clsid, ComPtr<T>& out) {
  return CreateInstance(clsid, T::kIid, out.put_void());
}
template <class T>
HRESULT CreateInstance(std::string_view progId, ComPtr<T>& out) {
  return CreateInstance(progId, T::kIid, out.put_void());
}

// CLSIDFromProgID: CO_E_CLASSSTRING when unknown.
HRESULT ClsidFromProgId(std::string_view progId, CLSID& out);

// One class a module registers. Empty optional fields write no key.
struct ClassRegistration {
  CLSID clsid{};
  std::string progId{};       // "NUVOSVR.NUVONMon.1"
  std::string description{};  // shown as the class's name
  std::string threadingModel = "Both";
  std::string versionIndependentProgId{};  // "NUVOSVR.NUVONMon" (optional)
  GUID typeLib{};                          // the type library's LIBID (optional)
  bool programmable = false;               // writes the empty "Programmable" key
};

// For a module's DllRegisterServer / DllUnregisterServer: writes or removes the keys above
// for each class, naming `modulePath` as the server. Registering first removes the class's
// CLSID key whole, so no key of an earlier registration survives; unregistering removes the
// class's CLSID key and its ProgID keys and leaves the "CLSID" key itself.
// E_INVALIDARG, writing nothing, for a null CLSID, an empty module path or a ProgID that is not
// a plain key name (a backslash or control character, or "CLSID"); REGDB_E_WRITEREGDB on a
// store failure.
HRESULT RegisterClasses(const std::string& modulePath,
                        const std::vector<ClassRegistration>& classes);
HRESULT UnregisterClasses(const std::vector<ClassRegistration>& classes);

// The path of the shared library (or program) that holds `addressInModule`: a module passes
// the address of one of its own functions to learn where it was loaded from. "" when no
// loaded object holds the address.
// A module should pass an address with internal linkage (a function or object in an unnamed
// namespace): an exported name such as DllRegisterServer can be interposed by the program or
// another library that defines it too, and would then name their file instead.
std::string ModulePathOf(const void* addressInModule);

// Loads a module and calls its DllRegisterServer / DllUnregisterServer (as regsvr32 does),
// returning what it returns. CO_E_DLLNOTFOUND when the library cannot be loaded,
// CO_E_ERRORINDLL when it lacks the export. A relative path is made absolute first, so the
// module registers the path it can be found by from any working folder.
HRESULT RegisterModule(const std::string& libraryPath);
HRESULT UnregisterModule(const std::string& libraryPath);

// A registered class as the store holds it.
struct RegisteredClass {
  CLSID clsid;
  std::string progId;
  std::string description;
  std::string modulePath;
};
// Every class under CLSID whose key is a well-formed CLSID, in stored order.
// Throws win::RegistryError when the store cannot be read.
std::vector<RegisteredClass> ListRegisteredClasses();

// Tests only: while an override lives, creating `clsid` (by CLSID or by a ProgID naming it)
// calls `factory` instead of the registry (to count calls or inject a failure). Overrides of
// one CLSID nest: the newest wins, and ending it brings back the one before. `factory` is
// called without any lock held and may itself create objects. Production code never
// installs one.
using CreateFunction = std::function<HRESULT(const IID& iid, void** out)>;
class ClassOverride {
 public:
  ClassOverride(const CLSID& clsid, CreateFunction factory);
  ~ClassOverride();
  ClassOverride(const ClassOverride&) = delete;
  ClassOverride& operator=(const ClassOverride&) = delete;

 private:
  CLSID clsid_;
};

// Helps a module implement DllGetClassObject: a class factory that makes T with MakeObject<T>().
template <class T>
HRESULT GetFactoryFor(const IID& iid, void** out);

}  // namespace com

#include "platform/classes/ClassFactory.inl"
