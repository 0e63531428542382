#include "platform/ado/FieldLayout.h"

#include "platform/ado/ValueOrder.h"
#include "platform/com/HResult.h"

namespace ado {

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
