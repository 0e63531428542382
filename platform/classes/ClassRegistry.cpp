#include "platform/classes/ClassRegistry.h"

#include <dlfcn.h>
#include <link.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <shared_mutex>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "platform/classes/ModuleLoader.h"
#include "platform/com/ErrorInfo.h"
#include "platform/win/Registry.h"

namespace com {

namespace {

constexpr auto kClassesRoot = win::RegistryRoot::ClassesRoot;

std::string ClassKey(const CLSID& clsid) {
  return "CLSID\\" + clsid.ToString();
}

// A ProgID names a key directly under HKEY_CLASSES_ROOT: a backslash would reach into another
// key (and the store skips empty names, so "" or "X\\" would name "CLSID" or "X" itself), and
// "CLSID" is the key that holds every class. Control characters cannot be key names.
bool IsValidProgId(std::string_view progId) {
  const bool plain = std::none_of(progId.begin(), progId.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == '\\' || u < 0x20 || u == 0x7F;
  });
  return plain && !progId.empty() &&
         !(progId.size() == 5 && strncasecmp(progId.data(), "CLSID", 5) == 0);
}

// Runs `body` and turns whatever it throws into an HRESULT, so nothing escapes to a caller that
// may sit across a module boundary. Failures raised here carry their message as error
// information; codes a module returns are passed on untouched (the module set its own).
template <class Body>
HRESULT Guarded(const GUID& guid, HRESULT storeError, Body&& body) noexcept {
  try {
    try {
      return body();
    } catch (const ComError& e) {
      SetErrorInfo(ErrorInfo{guid, "ClassRegistry", e.what()});
      return e.hr();
    } catch (const win::RegistryError& e) {
      SetErrorInfo(ErrorInfo{guid, "ClassRegistry", e.what()});
      return storeError;
    } catch (const std::system_error& e) {
      SetErrorInfo(ErrorInfo{guid, "ClassRegistry", e.what()});
      return storeError;
    }
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

// The overrides tests put in front of CLSIDs, newest last for each CLSID.
class OverrideTable {
 public:
  void Push(const CLSID& clsid, const ClassOverride* owner, CreateFunction factory) {
    auto shared = std::make_shared<const CreateFunction>(std::move(factory));
    std::unique_lock lock(mutex_);
    entries_[clsid].push_back({owner, std::move(shared)});
    count_.fetch_add(1, std::memory_order_release);
  }

  void Remove(const CLSID& clsid, const ClassOverride* owner) {
    std::unique_lock lock(mutex_);
    auto it = entries_.find(clsid);
    if (it == entries_.end())
      return;
    auto& stack = it->second;
    count_.fetch_sub(std::erase_if(stack, [owner](const Entry& e) { return e.owner == owner; }),
                     std::memory_order_release);
    if (stack.empty())
      entries_.erase(it);
  }

  // The factory in force for `clsid`, or nullptr. Handed out as a shared copy so that it is
  // called without the lock (it may create other objects) and survives its override ending.
  std::shared_ptr<const CreateFunction> Find(const CLSID& clsid) const {
    // Production code installs none: creating an object then takes no lock here.
    if (count_.load(std::memory_order_acquire) == 0)
      return nullptr;
    std::shared_lock lock(mutex_);
    auto it = entries_.find(clsid);
    if (it == entries_.end())
      return nullptr;
    return it->second.back().factory;
  }

 private:
  struct Entry {
    const ClassOverride* owner;
    std::shared_ptr<const CreateFunction> factory;
  };

  mutable std::shared_mutex mutex_;
  std::unordered_map<CLSID, std::vector<Entry>> entries_;  // protected by mutex_
  std::atomic<size_t> count_{0};                           // overrides in entries_
};

OverrideTable& Overrides() {
  static OverrideTable table;
  return table;
}

// What creating a class needs from the registry and its module, kept while the store is
// unchanged: every object created would otherwise look its class up in the store again, and ask
// its module for a factory. A module's factories hold no state (modules stay loaded for the
// life of the process), so the one a class gave serves every creation of it, as a class object
// does. Any change to the store (a registration here or in another process) empties the cache
// whole.
class ClassCache {
 public:
  // The factory of `clsid`. Throws ComError as creation reports it; a module's own failure to
  // give one is answered as its code.
  HRESULT Factory(const CLSID& clsid, ComPtr<IClassFactory>& out) {
    const uint64_t version = win::Registry::Version();
    {
      std::lock_guard lock(mutex_);
      if (Current(version)) {
        if (auto it = classes_.find(clsid); it != classes_.end()) {
          out = it->second;
          return S_OK;
        }
      }
    }
    // Loading runs the module's initializers, and a factory is module code, which may create
    // objects: no lock held.
    const auto path =
        win::Registry::GetString(kClassesRoot, ClassKey(clsid) + "\\InprocServer32", "");
    if (!path)
      throw ComError(REGDB_E_CLASSNOTREG, "class " + clsid.ToString() + " is not registered");
    const LoadedModule& module = ModuleLoader::Load(*path);
    const auto getClassObject = module.Function<DllGetClassObjectFn>("DllGetClassObject");
    if (getClassObject == nullptr) {
      throw ComError(CO_E_ERRORINDLL, "module " + module.path() + " has no DllGetClassObject");
    }
    ComPtr<IClassFactory> factory;
    const HRESULT hr = getClassObject(clsid, IClassFactory::kIid, factory.put_void());
    if (FAILED(hr))
      return hr;
    if (!factory)
      return E_UNEXPECTED;
    // Kept under the version read before the lookup: a change since makes the next call's
    // version differ, which drops this entry with the rest.
    std::lock_guard lock(mutex_);
    if (Current(version))
      classes_.insert_or_assign(clsid, factory);
    out = std::move(factory);
    return S_OK;
  }

  // The CLSID a valid ProgID names, or nullopt when the store has none.
  std::optional<CLSID> ClsidOf(std::string_view progId) {
    const uint64_t version = win::Registry::Version();
    std::string folded(progId);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    {
      std::lock_guard lock(mutex_);
      if (Current(version)) {
        if (auto it = progIds_.find(folded); it != progIds_.end())
          return it->second;
      }
    }
    const auto text = win::Registry::GetString(kClassesRoot, std::string(progId) + "\\CLSID", "");
    const auto clsid = text ? GUID::Parse(*text) : std::nullopt;
    if (!clsid)
      return std::nullopt;
    std::lock_guard lock(mutex_);
    if (Current(version))
      progIds_.insert_or_assign(std::move(folded), *clsid);
    return clsid;
  }

 private:
  // REQUIRES: mutex_ held. Whether the entries belong to `version`, emptying them when an older
  // version's; false when `version` is itself older than the entries (a racing caller).
  bool Current(uint64_t version) {
    if (version == version_)
      return true;
    if (version < version_)
      return false;
    classes_.clear();
    progIds_.clear();
    version_ = version;
    return true;
  }

  std::mutex mutex_;
  // Protected by mutex_: entries read while the store was at version_.
  uint64_t version_ = 0;
  std::unordered_map<CLSID, ComPtr<IClassFactory>> classes_;
  std::unordered_map<std::string, CLSID> progIds_;  // by upper-cased ProgID
};

ClassCache& Classes() {
  // Never destroyed, like the loaded modules: objects may still be created during static
  // destruction.
  static ClassCache* const cache = new ClassCache;
  return *cache;
}

HRESULT CreateFromModule(const CLSID& clsid, const IID& iid, void** out) {
  ComPtr<IClassFactory> factory;
  const HRESULT hr = Classes().Factory(clsid, factory);
  if (FAILED(hr))
    return hr;
  return factory->CreateInstance(nullptr, iid, out);
}

template <class Fn>
HRESULT CallModuleExport(const std::string& libraryPath, const char* name) {
  const LoadedModule& module = ModuleLoader::Load(libraryPath);
  const auto function = module.Function<Fn>(name);
  if (function == nullptr) {
    throw ComError(CO_E_ERRORINDLL, "module " + module.path() + " has no " + name);
  }
  return function();
}

void CheckRegistration(const ClassRegistration& c) {
  const bool progIdOk = c.progId.empty() || IsValidProgId(c.progId);
  // CurVer names the versioned ProgID, so a version-independent one needs it.
  const bool viOk = c.versionIndependentProgId.empty() ||
                    (!c.progId.empty() && IsValidProgId(c.versionIndependentProgId));
  if (c.clsid.IsNull() || !progIdOk || !viOk) {
    throw ComError(E_INVALIDARG, "invalid registration of class " + c.clsid.ToString());
  }
}

void WriteRegistration(win::RegistryBatch& batch, const std::string& modulePath,
                       const ClassRegistration& c) {
  const std::string clsidText = c.clsid.ToString();
  const std::string key = ClassKey(c.clsid);
  // Rewritten whole, so no subkey of an earlier registration lingers.
  batch.DeleteKey(kClassesRoot, key);
  batch.SetString(kClassesRoot, key, "", c.description);
  batch.SetString(kClassesRoot, key + "\\InprocServer32", "", modulePath);
  if (!c.threadingModel.empty()) {
    batch.SetString(kClassesRoot, key + "\\InprocServer32", "ThreadingModel", c.threadingModel);
  }
  if (!c.progId.empty()) {
    batch.SetString(kClassesRoot, key + "\\ProgID", "", c.progId);
    batch.SetString(kClassesRoot, c.progId, "", c.description);
    batch.SetString(kClassesRoot, c.progId + "\\CLSID", "", clsidText);
  }
  if (!c.versionIndependentProgId.empty()) {
    const std::string& vi = c.versionIndependentProgId;
    batch.SetString(kClassesRoot, key + "\\VersionIndependentProgID", "", vi);
    batch.SetString(kClassesRoot, vi, "", c.description);
    batch.SetString(kClassesRoot, vi + "\\CLSID", "", clsidText);
    batch.SetString(kClassesRoot, vi + "\\CurVer", "", c.progId);
  }
  if (c.programmable) {
    // The store has no value-less keys: an empty default value stands for the empty key.
    batch.SetString(kClassesRoot, key + "\\Programmable", "", "");
  }
  if (!c.typeLib.IsNull()) {
    batch.SetString(kClassesRoot, key + "\\TypeLib", "", c.typeLib.ToString());
  }
}

// Removes a ProgID key only while it still names this class: another module may have taken the
// ProgID over since, and its registration must survive ours going.
void RemoveProgId(const std::string& progId, const CLSID& clsid) {
  if (progId.empty())
    return;
  const auto named = win::Registry::GetString(kClassesRoot, progId + "\\CLSID", "");
  if (!named)
    return;
  const auto parsed = GUID::Parse(*named);
  if (parsed && *parsed == clsid)
    win::Registry::DeleteKey(kClassesRoot, progId);
}

}  // namespace

HRESULT CreateInstance(const CLSID& clsid, const IID& iid, void** out) {
  if (out == nullptr)
    return E_POINTER;
  *out = nullptr;
  const HRESULT hr = Guarded(clsid, REGDB_E_READREGDB, [&]() -> HRESULT {
    if (const auto factory = Overrides().Find(clsid))
      return (*factory)(iid, out);
    return CreateFromModule(clsid, iid, out);
  });
  if (FAILED(hr))
    *out = nullptr;
  return hr;
}

HRESULT CreateInstance(std::string_view progId, const IID& iid, void** out) {
  if (out == nullptr)
    return E_POINTER;
  *out = nullptr;
  CLSID clsid;
  const HRESULT hr = ClsidFromProgId(progId, clsid);
  if (FAILED(hr))
    return hr;
  return CreateInstance(clsid, iid, out);
}

HRESULT ClsidFromProgId(std::string_view progId, CLSID& out) {
  return Guarded(GUID{}, REGDB_E_READREGDB, [&]() -> HRESULT {
    if (!IsValidProgId(progId))
      throw ComError(CO_E_CLASSSTRING, "invalid ProgID");
    const auto clsid = Classes().ClsidOf(progId);
    if (!clsid)
      throw ComError(CO_E_CLASSSTRING, "ProgID " + std::string(progId) + " is not registered");
    out = *clsid;
    return S_OK;
  });
}

HRESULT RegisterClasses(const std::string& modulePath,
                        const std::vector<ClassRegistration>& classes) {
  return Guarded(GUID{}, REGDB_E_WRITEREGDB, [&]() -> HRESULT {
    if (modulePath.empty())
      throw ComError(E_INVALIDARG, "empty module path");
    // Check every entry before writing any, so a bad table leaves the store as it was.
    for (const auto& c : classes)
      CheckRegistration(c);
    win::RegistryBatch batch;
    for (const auto& c : classes)
      WriteRegistration(batch, modulePath, c);
    batch.Commit();
    return S_OK;
  });
}

HRESULT UnregisterClasses(const std::vector<ClassRegistration>& classes) {
  return Guarded(GUID{}, REGDB_E_WRITEREGDB, [&]() -> HRESULT {
    for (const auto& c : classes)
      CheckRegistration(c);
    for (const auto& c : classes) {
      win::Registry::DeleteKey(kClassesRoot, ClassKey(c.clsid));
      RemoveProgId(c.progId, c.clsid);
      RemoveProgId(c.versionIndependentProgId, c.clsid);
    }
    return S_OK;
  });
}

std::string ModulePathOf(const void* addressInModule) {
  if (addressInModule == nullptr)
    return {};
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(addressInModule, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) {
    return {};
  }
  if (map != nullptr && map->l_name != nullptr && map->l_name[0] != '\0')
    return map->l_name;
  // The program itself has no name in the loader's list.
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error)
    return program.string();
  return info.dli_fname != nullptr ? info.dli_fname : "";
}

HRESULT RegisterModule(const std::string& libraryPath) {
  return Guarded(GUID{}, REGDB_E_WRITEREGDB, [&] {
    return CallModuleExport<DllRegisterServerFn>(libraryPath, "DllRegisterServer");
  });
}

HRESULT UnregisterModule(const std::string& libraryPath) {
  return Guarded(GUID{}, REGDB_E_WRITEREGDB, [&] {
    return CallModuleExport<DllUnregisterServerFn>(libraryPath, "DllUnregisterServer");
  });
}

std::vector<RegisteredClass> ListRegisteredClasses() {
  using win::Registry;
  std::vector<RegisteredClass> result;
  for (const auto& name : Registry::SubKeys(kClassesRoot, "CLSID")) {
    const auto clsid = GUID::Parse(name);
    if (!clsid)
      continue;
    const std::string key = "CLSID\\" + name;
    result.push_back({
        .clsid = *clsid,
        .progId = Registry::GetString(kClassesRoot, key + "\\ProgID", "").value_or(""),
        .description = Registry::GetString(kClassesRoot, key, "").value_or(""),
        .modulePath = Registry::GetString(kClassesRoot, key + "\\InprocServer32", "").value_or(""),
    });
  }
  return result;
}

ClassOverride::ClassOverride(const CLSID& clsid, CreateFunction factory) : clsid_(clsid) {
  Overrides().Push(clsid, this, std::move(factory));
}

ClassOverride::~ClassOverride() {
  Overrides().Remove(clsid_, this);
}

}  // namespace com
