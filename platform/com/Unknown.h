// IUnknown and the reference-counted object base every component derives from.
#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"

namespace com {

// Every interface is an abstract class deriving from IUnknown that names its IID as
// `static constexpr IID kIid`.
class IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("{00000000-0000-0000-C000-000000000046}");

  virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

 protected:
  virtual ~IUnknown() = default;
};

// The stand-in for IDispatch: automation objects (recordsets and the servers' dual interfaces)
// travel in VT_DISPATCH variants as this interface. It adds no methods: late binding is not used.
class IDispatch : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("{00020400-0000-0000-C000-000000000046}");
};

template <class T>
constexpr const IID& IidOf() {
  return T::kIid;
}

// Implements IUnknown for a class that derives from one or more interfaces:
//   class CFoo : public com::Object<CFoo, IFoo, IBar> { ... };
// QueryInterface answers IUnknown, each listed interface, and IDispatch when a listed interface
// derives from it. Objects are made with com::MakeObject, which hands back the first reference.
template <class Derived, class First, class... Rest>
class Object : public First, public Rest... {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (out == nullptr)
      return E_POINTER;
    *out = nullptr;
    if (iid == IUnknown::kIid) {
      *out = static_cast<IUnknown*>(static_cast<First*>(this));
    } else if (!Find<First, Rest...>(iid, out)) {
      // The extra interface is handed out without a reference; the one reference for the
      // caller is taken below, as for the listed interfaces.
      const HRESULT hr = static_cast<Derived*>(this)->QueryExtraInterface(iid, out);
      if (FAILED(hr) || *out == nullptr) {
        *out = nullptr;
        return FAILED(hr) ? hr : E_NOINTERFACE;
      }
    }
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }
  uint32_t Release() override {
    const uint32_t left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0)
      delete static_cast<Derived*>(this);
    return left;
  }

  // A derived class may answer further IIDs (set *out without AddRef; E_NOINTERFACE otherwise).
  HRESULT QueryExtraInterface(const IID&, void**) { return E_NOINTERFACE; }

 protected:
  Object() = default;
  ~Object() override = default;

 private:
  template <class I, class... More>
  bool Find(const IID& iid, void** out) {
    if (iid == I::kIid) {
      *out = static_cast<I*>(this);
      return true;
    }
    if constexpr (std::is_base_of_v<IDispatch, I>) {
      if (iid == IDispatch::kIid) {
        *out = static_cast<IDispatch*>(static_cast<I*>(this));
        return true;
      }
    }
    if constexpr (sizeof...(More) > 0)
      return Find<More...>(iid, out);
    return false;
  }

  std::atomic<uint32_t> refs_{0};
};

}  // namespace com
