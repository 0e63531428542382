// SAFEARRAY as the system uses it: one dimension, lower bound 0, elements VARIANT or I4.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/com/HResult.h"

namespace com {

class Variant;
enum VarType : uint16_t;

class SafeArray {
 public:
  // An array of `count` elements of `elementType` (VT_VARIANT or VT_I4); elements start EMPTY
  // (VT_VARIANT) or 0 (VT_I4).
  SafeArray(VarType elementType, uint32_t count);
  SafeArray(const SafeArray& other);  // deep copy, as VariantCopy does
  SafeArray& operator=(const SafeArray& other);
  SafeArray(SafeArray&&) noexcept;
  SafeArray& operator=(SafeArray&&) noexcept;
  ~SafeArray();

  VarType elementType() const;
  uint32_t size() const;
  int32_t lowerBound() const { return 0; }
  int32_t upperBound() const { return static_cast<int32_t>(size()) - 1; }

  // SafeArrayGetElement / PutElement: DISP_E_BADINDEX out of range; DISP_E_TYPEMISMATCH when a
  // value given to an I4 array cannot be converted to I4 (DISP_E_OVERFLOW when too large).
  HRESULT GetElement(int32_t index, Variant& out) const;
  HRESULT PutElement(int32_t index, const Variant& value);

  // Throwing forms.
  Variant at(int32_t index) const;
  void set(int32_t index, const Variant& value);

  // Same element type and size, elements equal as Variant's operator== says.
  friend bool operator==(const SafeArray& a, const SafeArray& b);

 private:
  struct Impl;
  HRESULT CheckIndex(int32_t index) const;

  VarType elementType_;
  std::unique_ptr<Impl> impl_;  // null only in a moved-from array, which reads as empty
};

}  // namespace com
