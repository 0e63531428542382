// The fields of a recordset: their definitions in order and a case-insensitive index by name.
// A layout is built while the recordset is closed and shared, unchanged, by the recordset and
// its clones once open.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/ado/ValueOrder.h"

namespace ado {

class FieldLayout {
 public:
  // Adds a field at the end. ADO_E_INVALIDARGUMENT for an empty name, a name already present
  // (ignoring ASCII case), a negative defined size or a type no value can be stored as.
  void Append(FieldInfo field);

  int32_t size() const { return static_cast<int32_t>(fields_.size()); }
  // REQUIRES: 0 <= index < size().
  const FieldInfo& at(int32_t index) const { return fields_[index]; }
  // The VT type values of the field are stored as (VT_VARIANT: stored as given).
  com::VarType varType(int32_t index) const { return varTypes_[index]; }
  // -1 when no field has that name (ASCII letters match either case, as ADO's Fields does).
  int32_t Find(std::string_view name) const;

 private:
  std::vector<FieldInfo> fields_;
  std::vector<com::VarType> varTypes_;
  std::unordered_map<std::string, int32_t, NameHashIgnoringCase, NameEqualIgnoringCase> index_;
};

}  // namespace ado
