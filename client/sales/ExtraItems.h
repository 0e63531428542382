// The six extra items of a sales slip line: their columns (the schema's list NDfExtraItems) and
// the detail grid's keys of them (SITEM1 to SITEM3, UITEM1 to UITEM3), in the order the grid
// shows them.
#pragma once

#include "client/slipkit/GridKeys.h"
#include "schemagen/columns/slips.h"

namespace j6360 {

inline constexpr auto& kExtraItemColumns = nuvschema::columns::kNDfExtraItems;
inline constexpr auto kExtraItemKeys = slipkit::GridKeysOf(kExtraItemColumns, "NDf");

inline constexpr bool IsExtraItemKey(std::string_view key) {
  return slipkit::IsOneOf(kExtraItemKeys, key);
}

}  // namespace j6360
