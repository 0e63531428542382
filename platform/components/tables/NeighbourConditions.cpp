/*
 * Turns a navigation row into conditions and an order on a slip query; the caller names the
 * columns and opens the query itself.
 */
#include "platform/components/tables/NeighbourConditions.h"

#include <string>

#include "platform/components/ComponentCall.h"
#include "platform/database/TableQuery.h"

namespace components {

std::optional<com::Variant> NavigationCondition(const ado::Recordset& row, std::string_view field) {
  if (row.FieldIndex(field) < 0)
    return std::nullopt;
  com::Variant value = row.GetValue(field);
  if (value.vt() == com::VT_EMPTY || value.vt() == com::VT_NULL)
    return std::nullopt;
  return value;
}

void NarrowToNeighbours(database::TableQuery& slips, const ado::Recordset& conditions,
                        const NeighbourColumns& columns, int16_t kind, bool next) {
  using Op = database::TableQuery::Op;
  // Comes first, so a refused call leaves `slips` untouched. Even a 0 or an empty text counts as
  // given here.
  for (const std::string_view unserved : columns.unserved) {
    if (NavigationCondition(conditions, unserved))
      ThrowFailure(com::E_INVALIDARG, "The condition " + std::string(unserved) + " is not served");
  }
  slips.Where(columns.kind, com::Variant(kind));
  const std::optional<com::Variant> from = NavigationCondition(conditions, columns.id);
  // An id of 0 stands for no starting slip; taken literally, "previous" would ask for ids below 0.
  if (from && from->ToI4() != 0)
    slips.Where(columns.id, next ? Op::Greater : Op::Less, *from);
  for (const std::string_view column : columns.ranged) {
    if (const auto low = NavigationCondition(conditions, std::string(column) + "F"))
      slips.Where(column, Op::GreaterOrEqual, *low);
    if (const auto high = NavigationCondition(conditions, std::string(column) + "T"))
      slips.Where(column, Op::LessOrEqual, *high);
  }
  for (const std::string_view equal : columns.equal) {
    if (const auto value = NavigationCondition(conditions, equal))
      slips.Where(equal, *value);
  }
  // Descending for the previous slips. With ids 3, 5, 8 and 9 and a start at 8, next gives 9, and
  // previous gives 5, then 3.
  slips.OrderBy(columns.id, !next);
}

}  // namespace components
