#include "server/framework/NullDefaults.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ado/FieldsKeyed.h"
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

// Where each free column is in the client's rows and in the written row, and what a NULL becomes
// there; `complete` when both hold every one.
struct FreePlaces {
  struct Place {
    int32_t clientField;
    int32_t rowField;
    com::Variant empty;
  };
  std::vector<Place> places;
  bool complete = true;
};

}  // namespace

void CopyFreeColumns(ado::Recordset& row, const ado::Recordset& client, std::string_view prefix) {
  const std::vector<FreeColumn>& columns = FreeColumnsOf(prefix);
  // A slip's rows come in one layout each: the columns are found once for it, not once a row.
  const std::shared_ptr<const FreePlaces> found =
      ado::FieldsKeyed<FreePlaces>::Get({&row, &client}, &columns, prefix, [&] {
        FreePlaces made;
        for (const FreeColumn& column : columns) {
          const FreePlaces::Place place{client.FieldIndex(column.name), row.FieldIndex(column.name),
                                        NullToDefault(com::Variant(), column.type)};
          made.complete = made.complete && place.clientField >= 0 && place.rowField >= 0;
          made.places.push_back(place);
        }
        return made;
      });
  if (!found->complete) {
    // A column either side lacks fails as the recordset fails it by name.
    for (const FreeColumn& column : columns)
      row.SetValue(column.name, NullToDefault(client.GetValue(column.name), column.type));
    return;
  }
  for (const FreePlaces::Place& place : found->places) {
    const com::Variant& value = client.ValueRef(place.clientField);
    row.SetValue(place.rowField, value.IsEmpty() || value.IsNull() ? place.empty : value);
  }
}

}  // namespace framework
