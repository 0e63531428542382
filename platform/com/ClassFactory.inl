// Class factory template for modules; included by ClassRegistry.h.
#pragma once

namespace com {

template <class T>
class GenericClassFactory : public Object<GenericClassFactory<T>, IClassFactory> {
 public:
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    try {
      auto object = MakeObject<T>();
      return object->QueryInterface(iid, out);
    } catch (const ComError& e) {
      return e.hr();
    } catch (...) {
      return E_OUTOFMEMORY;
    }
  }
  HRESULT LockServer(bool) override { return S_OK; }
};

template <class T>
HRESULT GetFactoryFor(const IID& iid, void** out) {
  auto factory = MakeObject<GenericClassFactory<T>>();
  return factory->QueryInterface(iid, out);
}

}  // namespace com
