// The stock balances (table NZms): one row per product and warehouse, made on first use. Writes
// run on the calling thread's session and join the caller's business call. A change is added to
// the stored figure by the database in one statement (TableWriter::AddTo), never read and written
// back: two calls changing the same balance side by side wait for each other at that row and
// neither loses the other's change.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/com/Currency.h"

namespace components {

class StockBook {
 public:
  struct Change {
    std::string_view column;  // NZmsZai, NZmsHzan, NZmsKzan, NZmsJzan, NZmsShip, NZmsChu,
                              // NZmsSai, NZmsZai2, NZmsHzan2, NZmsHtan (a literal)
    com::Currency amount;
  };

  // Adds the amounts to the figures of the product in the warehouse (the row made when missing).
  static void Add(int32_t product, int32_t warehouse, std::span<const Change> changes);

  struct Row {
    int32_t product;
    int32_t warehouse;
    std::span<const Change> changes;  // held by the caller until Add returns
  };
  // Add for each of `rows`, in their order, handed to the writer together (a slip's rows).
  static void Add(std::span<const Row> rows);
};

}  // namespace components
