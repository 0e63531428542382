// The exports of the NuvHanTehai module: its class factories and its registration. Each COM
// class of the module is one row of ModuleClasses(). Registering also writes the module's AppID
// (HKEY_CLASSES_ROOT AppID\<AppID> = "NuvHanTehai", AppID\NuvHanTehai.DLL AppID = <AppID>);
// unregistering removes both and leaves the AppID key itself.
#include <exception>
#include <string>
#include <vector>

#include "platform/classes/ModuleServer.h"
#include "platform/com/HResult.h"
#include "platform/win/Registry.h"
#include "server/arrangement/NuvHanTehaiInterfaces.h"
#include "server/arrangement/read/HanTehaiR.h"
#include "server/arrangement/wrap/HanTehaiWrap.h"
#include "server/arrangement/write/HanTehaiW.h"

namespace {

using win::RegistryRoot;

constexpr char kProjectName[] = "NuvHanTehai";
constexpr char kModuleKey[] = "AppID\\NuvHanTehai.DLL";

std::string AppIdKey() {
  return "AppID\\" + nuvhantehai::kAppIdNuvHanTehai.ToString();
}

std::vector<com::ModuleClass> ModuleClasses() {
  using namespace nuvhantehai;
  return {
      {{.clsid = kClsidNUVOHanTehaiWrap,
        .progId = kProgIdNUVOHanTehaiWrap,
        .description = kDescriptionNUVOHanTehaiWrap,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOHanTehaiWrap,
        .typeLib = kLibIdNuvHanTehai,
        .programmable = true},
       &com::GetFactoryFor<CHanTehaiWrap>},
      {{.clsid = kClsidNUVOHanTehaiW,
        .progId = kProgIdNUVOHanTehaiW,
        .description = kDescriptionNUVOHanTehaiW,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOHanTehaiW,
        .typeLib = kLibIdNuvHanTehai,
        .programmable = true},
       &com::GetFactoryFor<CHanTehaiW>},
      {{.clsid = kClsidNUVOHanTehaiR,
        .progId = kProgIdNUVOHanTehaiR,
        .description = kDescriptionNUVOHanTehaiR,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOHanTehaiR,
        .typeLib = kLibIdNuvHanTehai,
        .programmable = true},
       &com::GetFactoryFor<CHanTehaiR>},
  };
}

// An address inside this library for the module's path. Internal linkage on purpose: an
// exported name could be bound to a definition in another file loaded before us.
const char kModuleAnchor = 0;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] com::HRESULT DllGetClassObject(const com::CLSID& clsid,
                                                              const com::IID& iid, void** out) {
  return com::ModuleGetClassObject(ModuleClasses, clsid, iid, out);
}

// The business objects keep nothing that outlives them, but a module stays loaded for the life
// of the process, as every module does.
[[gnu::visibility("default")]] com::HRESULT DllCanUnloadNow() {
  return com::S_FALSE;
}

[[gnu::visibility("default")]] com::HRESULT DllRegisterServer() {
  const com::HRESULT hr = com::ModuleRegister(ModuleClasses, &kModuleAnchor);
  if (com::FAILED(hr))
    return hr;
  try {
    win::RegistryBatch batch;
    const std::string appId = AppIdKey();
    batch.SetString(RegistryRoot::ClassesRoot, appId, "", kProjectName);
    batch.SetString(RegistryRoot::ClassesRoot, kModuleKey, "AppID",
                    nuvhantehai::kAppIdNuvHanTehai.ToString());
    batch.Commit();
    return com::S_OK;
  } catch (const std::exception&) {
    return com::REGDB_E_WRITEREGDB;
  }
}

[[gnu::visibility("default")]] com::HRESULT DllUnregisterServer() {
  const com::HRESULT hr = com::ModuleUnregister(ModuleClasses);
  try {
    win::RegistryBatch batch;
    batch.DeleteKey(RegistryRoot::ClassesRoot, AppIdKey());
    batch.DeleteKey(RegistryRoot::ClassesRoot, kModuleKey);
    batch.Commit();
  } catch (const std::exception&) {
    return com::REGDB_E_WRITEREGDB;
  }
  return hr;
}

}  // extern "C"
