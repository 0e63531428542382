// Loading modules (shared libraries) for the class registry: one dlopen per module path for the
// whole process, kept until the process ends.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace com {

// One dlopen'ed library; dlclose when destroyed.
class LoadedModule {
 public:
  // dlopen(RTLD_NOW | RTLD_LOCAL). Throws ComError(CO_E_DLLNOTFOUND) with the loader's message
  // when the library cannot be loaded.
  static std::unique_ptr<LoadedModule> Open(const std::string& path);
  ~LoadedModule();
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  const std::string& path() const { return path_; }

  // The exported function `name` as type Fn; nullptr when the library does not export it.
  template <class Fn>
  Fn Function(const char* name) const {
    return reinterpret_cast<Fn>(Symbol(name));
  }

 private:
  LoadedModule(std::string path, void* handle) : path_(std::move(path)), handle_(handle) {}
  void* Symbol(const char* name) const;

  std::string path_;
  void* handle_;  // owned: released by dlclose in the destructor
};

class ModuleLoader {
 public:
  // The module at `path`, loaded on first use. A path with a slash is made absolute and
  // normalized first (so one library is one entry whatever the working folder); a bare name is
  // searched as dlopen searches. The module stays loaded for the process: objects it made may be
  // released at any time, even during static destruction. Throws ComError(CO_E_DLLNOTFOUND).
  // Thread-safe; the library's initializers run without any lock of ours held.
  static const LoadedModule& Load(const std::string& path);

  // The path Load would use as the module's name.
  static std::string NormalizePath(const std::string& path);
};

}  // namespace com
