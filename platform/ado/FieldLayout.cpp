#include "platform/ado/FieldLayout.h"

#include <cstdint>
#include <cstring>

#include "platform/ado/ValueOrder.h"
#include "platform/com/HResult.h"

namespace ado {

size_t FieldLayout::NameHash::operator()(std::string_view name) const noexcept {
  // Field names of one layout share their table's prefix and differ towards the end: the length
  // and the last sixteen bytes spread them, read as two words. Setting bit 5 of every byte folds
  // ASCII case, so names equal but for case hash alike (other bytes folded with them only meet
  // more often in a bucket, where NameEqual tells them apart).
  constexpr uint64_t kFold = 0x2020202020202020ull;
  constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;
  const auto word = [&](size_t from, size_t bytes) {
    uint64_t w = 0;
    std::memcpy(&w, name.data() + from, bytes);
    return w | kFold;
  };
  const size_t n = name.size();
  uint64_t low = 0;
  uint64_t high = 0;
  if (n >= 16) {
    low = word(n - 16, 8);
    high = word(n - 8, 8);
  } else if (n >= 8) {
    low = word(0, 8);
    high = word(n - 8, 8);
  } else {
    low = word(0, n);
  }
  uint64_t h = (n + 1) * kMix;
  h = (h ^ low) * kMix;
  h = (h ^ (h >> 29) ^ high) * kMix;
  return static_cast<size_t>(h ^ (h >> 32));
}

bool FieldLayout::NameEqual::operator()(std::string_view a, std::string_view b) const noexcept {
  return EqualIgnoringCase(a, b);
}

void FieldLayout::Append(FieldInfo field) {
  if (field.name.empty())
    throw com::ComError(com::ADO_E_INVALIDARGUMENT, "Field without a name");
  if (Find(field.name) >= 0) {
    throw com::ComError(com::ADO_E_INVALIDARGUMENT, "Field \"" + field.name + "\" already exists");
  }
  const com::VarType vt = VarTypeOf(field.type);
  if (vt == com::VT_EMPTY) {
    throw com::ComError(com::ADO_E_INVALIDARGUMENT,
                        "Field \"" + field.name + "\" has an unsupported type " +
                            std::to_string(static_cast<int32_t>(field.type)));
  }
  if (field.definedSize < 0) {
    throw com::ComError(com::ADO_E_INVALIDARGUMENT,
                        "Field \"" + field.name + "\" has a negative defined size");
  }
  // Reserve first so that a failed allocation leaves the three containers in step.
  fields_.reserve(fields_.size() + 1);
  varTypes_.reserve(varTypes_.size() + 1);
  index_.emplace(field.name, size());
  fields_.push_back(std::move(field));
  varTypes_.push_back(vt);
}

int32_t FieldLayout::Find(std::string_view name) const {
  const auto it = index_.find(name);
  return it == index_.end() ? -1 : it->second;
}

}  // namespace ado
