// What a query reads: a catalogue table (by table number or master query number), the pair of
// columns that a reference date tests, and for a joined query the parent table whose columns
// conditions may also name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Variant.h"

namespace database {
struct TableDefinition;
}

namespace components {

struct QuerySource {
  // The rows come from here; catalogue definitions live for the process.
  const database::TableDefinition* table = nullptr;
  // A history table's validity pair (from <= date < to); empty when it has none.
  std::string validFrom;
  std::string validTo;
  // A joined query: a row of `table` counts when its `link` column names a row of `parent`
  // (by `parentKey`) that meets the conditions on parent columns.
  const database::TableDefinition* parent = nullptr;
  std::string parentKey;
  std::string link;
  // Conditions every query of this source carries (column = value; parent or table column).
  struct Fixed {
    std::string column;
    com::Variant value;
  };
  std::vector<Fixed> fixed;

  // The catalogue table of a table number or of that name, with its validity pair: the
  // table's <name>RealStartDate/<name>RealEndDate when it has them, else <name>StartDate/
  // <name>EndDate, else none. Throws ComError E_INVALIDARG for an unknown table.
  static QuerySource ForTable(int32_t tableNumber);
  // The catalogue table of a table number alone; throws as ForTable.
  static const database::TableDefinition& TableNumbered(int32_t tableNumber);
  static QuerySource ForTable(std::string_view tableName);
};

}  // namespace components
