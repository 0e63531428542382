#include "server/framework/NullDefaults.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

namespace {

struct FreeColumn {
  std::string name;
  com::VarType type;
};

// The free columns of a table prefix in their order: Int1..5, Money1..5, Char1..3. A table's are
// named once per thread, not for every row copied.
const std::vector<FreeColumn>& FreeColumnsOf(std::string_view prefix) {
  thread_local std::map<std::string, std::vector<FreeColumn>, std::less<>> named;
  auto found = named.find(prefix);
  if (found != named.end())
    return found->second;
  struct Group {
    std::string_view name;
    int count;
    com::VarType type;
  };
  constexpr Group kGroups[] = {
      {"Int", 5, com::VT_I4}, {"Money", 5, com::VT_CY}, {"Char", 3, com::VT_BSTR}};
  std::vector<FreeColumn> columns;
  for (const Group& group : kGroups) {
    for (int n = 1; n <= group.count; ++n)
      columns.push_back(
          {std::string(prefix) + std::string(group.name) + std::to_string(n), group.type});
  }
  return named.emplace(std::string(prefix), std::move(columns)).first->second;
}

}  // namespace

void CopyFreeColumns(ado::Recordset& row, const ado::Recordset& client, std::string_view prefix) {
  for (const FreeColumn& column : FreeColumnsOf(prefix))
    row.SetValue(column.name, NullToDefault(client.GetValue(column.name), column.type));
}

}  // namespace framework
