// Failure injection for the round trips on the real database: from a given creation on, a
// component's class answers E_FAIL; the creations before are made by the class's own module,
// exactly as without it.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ModuleLoader.h"
#include "platform/com/ComPtr.h"

namespace ndfregist_test {

// The `failAt`-th and every later creation of `clsid` fail while this lives; those before are made
// by the class's own module (`module`). Counts the creations asked for.
class FailingFrom {
 public:
  FailingFrom(std::string module, const com::CLSID& clsid, int failAt)
      : override_(clsid, [module = std::move(module), clsid, failAt, asked = asked_](
                             const com::IID& iid, void** out) {
          *out = nullptr;
          if (++*asked >= failAt)
            return com::E_FAIL;
          const auto get = com::ModuleLoader::Load(module).Function<com::DllGetClassObjectFn>(
              "DllGetClassObject");
          void* raw = nullptr;
          const com::HRESULT hr = get(clsid, com::IClassFactory::kIid, &raw);
          if (com::FAILED(hr))
            return hr;
          const auto factory =
              com::ComPtr<com::IClassFactory>::Attach(static_cast<com::IClassFactory*>(raw));
          return factory->CreateInstance(nullptr, iid, out);
        }) {}

  int asked() const { return *asked_; }

 private:
  std::shared_ptr<int> asked_ = std::make_shared<int>(0);
  com::ClassOverride override_;
};

}  // namespace ndfregist_test
