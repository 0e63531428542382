// The stock balances (table NZms): one row per product and warehouse, made on first use with
// every figure 0. Writes run on the calling thread's session and join the caller's business
// call; the read and the write of a figure happen inside that call's write transaction, so two
// calls never lose each other's change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Currency.h"

namespace components {

class StockBook {
 public:
  struct Change {
    std::string column;  // NZmsZai, NZmsHzan, NZmsJzan, NZmsZai2, NZmsHzan2
    com::Currency amount;
  };

  // Adds the amounts to the figures of the product in the warehouse.
  static void Add(int32_t product, int32_t warehouse, const std::vector<Change>& changes);
};

}  // namespace components
