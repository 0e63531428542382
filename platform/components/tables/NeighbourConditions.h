// The search conditions of the slip tables that page through their slips by id (orders,
// arrangements): the navigation row's fields and how each narrows the neighbours of a slip.
//
//   field                         slips kept
//   <kind>                        of the kind asked for
//   <id>                          after it (next) or before it (previous); 0 or none: any
//   <column>F, <column>T          for each ranged column, within the bounds (inclusive)
//   each equal column             that column equal
//   each unserved field           refused with E_INVALIDARG when given
//
// A field the row lacks, or one left EMPTY or NULL, narrows nothing. Every value is bound.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace database {
class TableQuery;
}

namespace components {

struct NeighbourColumns {
  std::string_view kind;
  std::string_view id;
  std::array<std::string_view, 3> ranged;
  std::span<const std::string_view> equal;
  std::span<const std::string_view> unserved;
};

// A search condition of the navigation row: nullopt when the field is missing, EMPTY or NULL.
std::optional<com::Variant> NavigationCondition(const ado::Recordset& row, std::string_view field);

// Narrows `slips` to the slips of `kind` after (`next`) or before the condition row's slip that
// meet its conditions, ordered from the nearest. Throws E_INVALIDARG for an unserved field given.
void NarrowToNeighbours(database::TableQuery& slips, const ado::Recordset& conditions,
                        const NeighbourColumns& columns, int16_t kind, bool next);

}  // namespace components
