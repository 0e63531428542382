// The columns of an order's working lines (NJucd) a booking reads and writes on every line,
// found by name once for the lines' layout (the working lines of one order share one) rather
// than again on each line.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/tools/RowColumn.h"

namespace nuvnsykregist::regist {

class OrderLineColumns {
 public:
  struct Found {
    explicit Found(const ado::Recordset& line);
    nuvtools::RowColumn kind, digits, ordered, sold, shipped, amount, unitPrice, finished;
    // Where the booking writes, -1 where the lines lack the column.
    int32_t shippedAt, remainderAt, programClassAt, vendorTypeAt, finishedAt, finishedTypeAt;
  };

  // The columns of `line`'s layout, found again only where its fields are not the last line's.
  // Valid until the next call.
  const Found& Of(const ado::Recordset& line);

 private:
  std::shared_ptr<const void> key_;
  std::optional<Found> found_;
};

}  // namespace nuvnsykregist::regist
