#include "platform/ado/FieldLayout.h"

#include <algorithm>

#include "platform/ado/ValueOrder.h"
#include "platform/com/HResult.h"

namespace ado {
namespace {

// Room for one more element, growing by doubling: a layout is built a field at a time, and
// room for exactly one more would move every field at every append.
template <class T>
void RoomForOneMore(std::vector<T>& items) {
  if (items.size() == items.capacity())
    items.reserve(std::max<size_t>(8, items.size() * 2));
}

}  // namespace

FieldLayout::FieldLayout(const FieldLayout& other)
    : fields_(other.fields_),
      varTypes_(other.varTypes_),
      boundedTexts_(other.boundedTexts_),
      slots_(other.slots_) {}

void FieldLayout::Append(FieldInfo field) {
  if (field.name.empty())
    throw com::ComError(com::ADO_E_INVALIDARGUMENT, "Field without a name");
  if (Lookup(field.name) >= 0) {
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
  // Everything that may fail to allocate comes first, so that a failure leaves the layout as it
  // was; an index that grows is built anew beside the old one.
  RoomForOneMore(fields_);
  RoomForOneMore(varTypes_);
  const bool bounded = vt == com::VT_BSTR && field.definedSize > 0;
  if (bounded)
    RoomForOneMore(boundedTexts_);
  const size_t needed = (fields_.size() + 1) * 2;
  std::vector<Slot> grown(needed > slots_.size() ? std::max<size_t>(16, slots_.size() * 2) : 0);
  if (bounded)
    boundedTexts_.push_back({size(), field.definedSize});
  fields_.push_back(std::move(field));
  varTypes_.push_back(vt);
  if (grown.empty()) {
    Place(slots_, size() - 1);
    return;
  }
  for (int32_t i = 0; i < size(); ++i)
    Place(grown, i);
  slots_.swap(grown);
}

void FieldLayout::Place(std::vector<Slot>& slots, int32_t field) const {
  const auto hash = static_cast<uint32_t>(HashIgnoringCase(fields_[field].name));
  const size_t mask = slots.size() - 1;
  size_t at = hash & mask;
  while (slots[at].field >= 0)
    at = (at + 1) & mask;
  slots[at] = Slot{hash, field};
}

int32_t FieldLayout::Find(std::string_view name) const {
  std::atomic<int32_t>& hint = hints_[HintOf(name)];
  const int32_t hinted = hint.load(std::memory_order_relaxed) - 1;
  if (hinted >= 0 && hinted < size() && fields_[static_cast<size_t>(hinted)].name == name)
    return hinted;
  const int32_t found = Lookup(name);
  if (found >= 0)
    hint.store(found + 1, std::memory_order_relaxed);
  return found;
}

int32_t FieldLayout::Lookup(std::string_view name) const {
  if (slots_.empty())
    return -1;
  const auto hash = static_cast<uint32_t>(HashIgnoringCase(name));
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.field < 0)
      return -1;
    if (slot.hash == hash && EqualIgnoringCase(fields_[slot.field].name, name))
      return slot.field;
  }
}

}  // namespace ado
