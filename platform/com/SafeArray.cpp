/*
 * Holds a one-dimensional array whose element type, fixed at construction, selects one of two
 * vectors. Element access goes through CheckIndex and reports an HRESULT; at and set wrap the same
 * calls and throw ComError instead. Values cross the interface as Variant, so an I4 array wraps
 * them on reading and converts them on writing.
 */
#include "platform/com/SafeArray.h"

#include <utility>
#include <vector>

#include "platform/com/Variant.h"

namespace com {

// Only the vector of the element type is used; the other stays empty.
struct SafeArray::Impl {
  std::vector<Variant> variants;
  std::vector<int32_t> ints;
};

SafeArray::SafeArray(VarType elementType, uint32_t count)
    : elementType_(elementType), impl_(std::make_unique<Impl>()) {
  if (elementType == VT_VARIANT) {
    impl_->variants.resize(count);
  } else if (elementType == VT_I4) {
    impl_->ints.resize(count);
  } else {
    throw ComError(DISP_E_BADVARTYPE);
  }
}

// A moved-from source has no Impl, and its copy has none either.
SafeArray::SafeArray(const SafeArray& other)
    : elementType_(other.elementType_),
      impl_(other.impl_ ? std::make_unique<Impl>(*other.impl_) : nullptr) {}

SafeArray& SafeArray::operator=(const SafeArray& other) {
  // Copy first: `other` may be this array or live inside one of its elements.
  SafeArray copy(other);
  *this = std::move(copy);
  return *this;
}

// Defaulted here, where Impl is a complete type, as unique_ptr needs in order to delete it.
SafeArray::SafeArray(SafeArray&&) noexcept = default;
SafeArray& SafeArray::operator=(SafeArray&&) noexcept = default;
SafeArray::~SafeArray() = default;

VarType SafeArray::elementType() const {
  return elementType_;
}

uint32_t SafeArray::size() const {
  if (!impl_)
    return 0;
  return static_cast<uint32_t>(elementType_ == VT_VARIANT ? impl_->variants.size()
                                                          : impl_->ints.size());
}

HRESULT SafeArray::CheckIndex(int32_t index) const {
  // The cast is reached only for an index of 0 or more. A moved-from array has size 0, so each
  // index fails here and the callers never dereference a null impl_.
  if (index < 0 || static_cast<uint32_t>(index) >= size())
    return DISP_E_BADINDEX;
  return S_OK;
}

HRESULT SafeArray::GetElement(int32_t index, Variant& out) const {
  if (const HRESULT hr = CheckIndex(index); FAILED(hr))
    return hr;
  const auto i = static_cast<size_t>(index);
  out = elementType_ == VT_VARIANT ? impl_->variants[i] : Variant(impl_->ints[i]);
  return S_OK;
}

HRESULT SafeArray::PutElement(int32_t index, const Variant& value) {
  if (const HRESULT hr = CheckIndex(index); FAILED(hr))
    return hr;
  const auto i = static_cast<size_t>(index);
  if (elementType_ == VT_VARIANT) {
    impl_->variants[i] = value;
    return S_OK;
  }
  Variant converted;
  // The conversion goes to a local first, so a value that cannot become I4 leaves the element as
  // it was.
  if (const HRESULT hr = value.ChangeType(VT_I4, converted); FAILED(hr))
    return hr;
  impl_->ints[i] = converted.i4();
  return S_OK;
}

Variant SafeArray::at(int32_t index) const {
  Variant out;
  ThrowIfFailed(GetElement(index, out));
  return out;
}

void SafeArray::set(int32_t index, const Variant& value) {
  ThrowIfFailed(PutElement(index, value));
}

bool operator==(const SafeArray& a, const SafeArray& b) {
  if (a.elementType_ != b.elementType_ || a.size() != b.size())
    return false;
  // Must come before the vectors are compared: a moved-from array has a null impl_ and equals an
  // empty one of the same element type.
  if (a.size() == 0)
    return true;
  return a.elementType_ == VT_VARIANT ? a.impl_->variants == b.impl_->variants
                                      : a.impl_->ints == b.impl_->ints;
}

}  // namespace com
