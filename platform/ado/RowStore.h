// The rows of an open recordset, shared by the recordset and its clones.
//
// Rows are kept in the order they were added and never move while the store lives: a row's
// index in the rows is its identity, which each cursor's sort view refers to. Delete only marks
// a row, so that every cursor's positions stay valid; `live` counts the rows not deleted.
//
// The rows themselves may be shared with other stores as well (ShareRows in Recordset.h: a read
// the session keeps answers a later read of the same rows with them): a store never changes
// shared rows in place but copies them first (MutableRows), so no store sees another's changes.
// Clones share the store itself, and so do see each other's.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/com/Variant.h"

namespace ado {

struct Row {
  std::vector<com::Variant> values;  // one per field, of the field's VT type or VT_NULL
  bool deleted = false;
};

class RowStore {
 public:
  RowStore() : rows_(std::make_shared<std::vector<Row>>()) {}
  // A store holding rows shared with other stores; REQUIRES: none of them is deleted.
  explicit RowStore(std::shared_ptr<const std::vector<Row>> rows)
      : live(static_cast<int32_t>(rows->size())),
        rows_(std::const_pointer_cast<std::vector<Row>>(std::move(rows))) {}

  const std::vector<Row>& rows() const { return *rows_; }
  // The rows to change: this store's own, copied first while another store shares them.
  std::vector<Row>& MutableRows() {
    // Owners only ever leave from other threads: a count of one is this store alone.
    if (rows_.use_count() > 1)
      rows_ = std::make_shared<std::vector<Row>>(*rows_);
    return *rows_;
  }
  // The rows as they are now, for another store: from here on, each copies them to change them.
  std::shared_ptr<const std::vector<Row>> Share() const { return rows_; }

  int32_t live = 0;

 private:
  std::shared_ptr<std::vector<Row>> rows_;
};

}  // namespace ado
