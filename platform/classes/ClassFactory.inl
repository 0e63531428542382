// Class factory template for modules; included by ClassRegistry.h.
#pragma once

#include <new>

namespace com {

template <class T>
class GenericClassFactory : public Object<GenericClassFactory<T>, IClassFactory> {
 public:
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) override {
    if (out == nullptr)
      return E_POINTER;
    *out = nullptr;
    if (outer != nullptr)
      return CLASS_E_NOAGGREGATION;
    // The factory is called across the module boundary: nothing may escape as an exception.
    try {
      auto object = MakeObject<T>();
      return object->QueryInterface(iid, out);
    } catch (const ComError& e) {
      return e.hr();
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    } catch (...) {
      return E_FAIL;
    }
  }
  HRESULT LockServer(bool) override { return S_OK; }
};

template <class T>
HRESULT GetFactoryFor(const IID& iid, void** out) {
  if (out == nullptr)
    return E_POINTER;
  *out = nullptr;
  // Called from a module's DllGetClassObject, a C boundary.
  try {
    auto factory = MakeObject<GenericClassFactory<T>>();
    return factory->QueryInterface(iid, out);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace com
