#include "platform/classes/ModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "platform/com/HResult.h"

namespace com {
namespace {

constexpr size_t kNormalizedLimit = 64;

}  // namespace

std::unique_ptr<LoadedModule> LoadedModule::Open(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* error = dlerror();  // per thread in glibc
    throw ComError(CO_E_DLLNOTFOUND,
                   error != nullptr ? std::string(error) : "cannot load module " + path);
  }
  return std::unique_ptr<LoadedModule>(new LoadedModule(path, handle));
}

LoadedModule::~LoadedModule() {
  dlclose(handle_);
}

void* LoadedModule::Symbol(const char* name) const {
  return dlsym(handle_, name);
}

namespace {

class ModuleCache {
 public:
  const LoadedModule& Load(const std::string& path) {
    {
      std::lock_guard lock(mutex_);
      if (auto it = modules_.find(path); it != modules_.end())
        return *it->second;
    }
    // dlopen runs the library's initializers, which may create objects and so come back here:
    // load outside the lock. Two threads racing on one path both load it; dlopen counts
    // references, so the loser's handle is simply closed again below.
    auto module = LoadedModule::Open(path);
    std::lock_guard lock(mutex_);
    auto [it, inserted] = modules_.try_emplace(path, std::move(module));
    return *it->second;
  }

 private:
  std::mutex mutex_;
  // Protected by mutex_. Entries are never removed, so references handed out stay valid.
  std::unordered_map<std::string, std::unique_ptr<LoadedModule>> modules_;
};

ModuleCache& Cache() {
  // Never destroyed on purpose: an object made by a module may be released during static
  // destruction (held by some other static), and its code must still be mapped then.
  static ModuleCache* const cache = new ModuleCache;
  return *cache;
}

}  // namespace

std::string ModuleLoader::NormalizePath(const std::string& path) {
  if (path.find('/') == std::string::npos)
    return path;
  // Every object created asks for its module: an absolute path, which names the same file
  // whatever the working folder, is normalized once per thread.
  if (path.front() == '/') {
    thread_local std::unordered_map<std::string, std::string> normalized;
    const auto found = normalized.find(path);
    if (found != normalized.end())
      return found->second;
    if (normalized.size() >= kNormalizedLimit)
      normalized.clear();
    std::string result = std::filesystem::path(path).lexically_normal().string();
    normalized.emplace(path, result);
    return result;
  }
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  if (error)
    return path;
  return absolute.lexically_normal().string();
}

const LoadedModule& ModuleLoader::Load(const std::string& path) {
  if (path.empty())
    throw ComError(CO_E_DLLNOTFOUND, "empty module path");
  return Cache().Load(NormalizePath(path));
}

}  // namespace com
