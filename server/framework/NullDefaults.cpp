#include "server/framework/NullDefaults.h"

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"

namespace framework {

com::Variant NullToDefault(const com::Variant& value, com::VarType type) {
  if (!value.IsEmpty() && !value.IsNull())
    return value;
  switch (type) {
    case com::VT_I4:
      return com::Variant(int32_t{0});
    case com::VT_CY:
      return com::Variant(com::Currency());
    case com::VT_BSTR:
      return com::Variant("");
    default:
      return com::Variant();
  }
}

void CopyFreeColumns(ado::Recordset& row, const ado::Recordset& client, std::string_view prefix) {
  struct Group {
    std::string_view name;
    int count;
    com::VarType type;
  };
  constexpr Group kGroups[] = {
      {"Int", 5, com::VT_I4}, {"Money", 5, com::VT_CY}, {"Char", 3, com::VT_BSTR}};
  for (const Group& group : kGroups) {
    for (int n = 1; n <= group.count; ++n) {
      const std::string column = std::string(prefix) + std::string(group.name) + std::to_string(n);
      row.SetValue(column, NullToDefault(client.GetValue(column), group.type));
    }
  }
}

}  // namespace framework
