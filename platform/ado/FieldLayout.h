// The fields of a recordset: their definitions in order and a case-insensitive index by name.
// A layout is built while the recordset is closed and shared, unchanged, by the recordset and
// its clones once open.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/ado/ValueOrder.h"

namespace ado {

class FieldLayout {
 public:
  FieldLayout() = default;
  // A copy has the fields and the index; its hints start empty.
  FieldLayout(const FieldLayout& other);
  FieldLayout& operator=(const FieldLayout&) = delete;

  // Adds a field at the end. ADO_E_INVALIDARGUMENT for an empty name, a name already present
  // (ignoring ASCII case), a negative defined size or a type no value can be stored as.
  void Append(FieldInfo field);

  int32_t size() const { return static_cast<int32_t>(fields_.size()); }
  // REQUIRES: 0 <= index < size().
  const FieldInfo& at(int32_t index) const { return fields_[index]; }
  // The VT type values of the field are stored as (VT_VARIANT: stored as given).
  com::VarType varType(int32_t index) const { return varTypes_[index]; }
  // Every field's varType, in order.
  std::span<const com::VarType> varTypes() const { return varTypes_; }
  // A text field of a defined size: where it is and its size.
  struct BoundedText {
    int32_t field;
    int32_t size;
  };
  // The text fields (varType VT_BSTR) of a defined size, in order.
  std::span<const BoundedText> boundedTexts() const { return boundedTexts_; }
  // -1 when no field has that name (ASCII letters match either case, as ADO's Fields does).
  int32_t Find(std::string_view name) const;

 private:
  std::vector<FieldInfo> fields_;
  std::vector<com::VarType> varTypes_;
  std::vector<BoundedText> boundedTexts_;
  // Every row read by name looks its field up here: an open-addressed table of the fields'
  // positions by the hash of their names (a power of two of slots, at most half of them used),
  // with the hash kept beside the position so that a name is compared only on a likely match.
  struct Slot {
    uint32_t hash = 0;
    int32_t field = -1;  // -1: empty
  };
  std::vector<Slot> slots_;

  // Find without the hints.
  int32_t Lookup(std::string_view name) const;
  // Puts field `field`'s position in the first free slot from its name's.
  void Place(std::vector<Slot>& slots, int32_t field) const;

  // Where a name at a given address was found last: the names callers ask for are mostly the
  // same few texts at the same places (a literal at a call site), and a hint checked against the
  // field's name costs a comparison instead of a hash and a probe. A hint is only ever a guess,
  // taken when the field it names is spelt exactly as asked, so a stale one, or one another
  // thread overwrote, just leads to the lookup. Shared by the threads that use the layout.
  static constexpr size_t kHints = 256;
  mutable std::array<std::atomic<int32_t>, kHints> hints_{};  // the field's position + 1; 0: none
  static size_t HintOf(std::string_view name) {
    return (reinterpret_cast<uintptr_t>(name.data()) >> 3 ^ name.size()) & (kHints - 1);
  }
};

}  // namespace ado
