// Which table and query numbers a component serves, and the query source of each.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/components/query/QuerySource.h"

namespace database {
class Session;
}

namespace components {

// A master query number and the catalogue table it reads.
struct MasterQuerySpec {
  int32_t number;
  std::string_view table;
};

class ServedQueries {
 public:
  // The source of table number `number` when it is one of `served`; throws E_INVALIDARG naming
  // the number otherwise.
  static QuerySource Table(std::span<const int32_t> served, int32_t number);
  // The source of master query `number` when `served` lists it; throws E_INVALIDARG otherwise.
  static QuerySource Master(std::span<const MasterQuerySpec> served, int32_t number);
  // The catalogue table of a served table number (for the writers).
  static const database::TableDefinition& WritableTable(std::span<const int32_t> served,
                                                        int32_t number);
};

}  // namespace components
