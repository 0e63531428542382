// Reading versions of history masters for the readers (customers, suppliers, employees,
// products, warehouses): the versions of a list of history ids that hold on some day of a
// period, through the same query object the master queries use.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/components/ComponentCall.h"
#include "platform/components/query/QuerySource.h"

namespace components {

class MasterVersions {
 public:
  // Rows of `table` whose history id column `idColumn` is one of `ids` and whose validity
  // period (from <= d < to) meets the period fromDate..toDate (both days included), by history
  // id and start date, plus the `fixed` conditions. count 0 answers an empty recordset of the
  // table's layout; null ids with a count above 0 throw E_POINTER; a period that ends before it
  // starts throws E_INVALIDARG. With `columns`, the rows hold only those columns, in that order
  // (each once); an unknown one throws E_INVALIDARG.
  static ado::RecordsetPtr Read(const ComponentInfo& who, std::string_view table,
                                std::string_view idColumn, int32_t count, const int32_t* ids,
                                int32_t fromDate, int32_t toDate,
                                const std::vector<QuerySource::Fixed>& fixed = {},
                                std::span<const std::string_view> columns = {});

  // Rows of `table` where every column of `equal` holds its value (bound, compared only),
  // valid at `date`, in the order of `sortColumns`.
  static ado::RecordsetPtr ReadAt(const ComponentInfo& who, std::string_view table,
                                  const std::vector<QuerySource::Fixed>& equal, int32_t date,
                                  std::string_view sortColumns);
};

}  // namespace components
