// CCashRs: the recordset library's row cache as the detail lists use it: the rows of every
// batch appended in order, each keeping its own copy, read by number (from 0). A cache belongs
// to one thread at a time (its document's).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace j6390 {

class CCashRs {
 public:
  explicit CCashRs(std::string id) : id_(std::move(id)) {}

  const std::string& id() const { return id_; }
  // Appends a copy of every row of `rows` (its cursor is left at EOF). The first append takes
  // the fields of `rows`; a later batch must have the same field names in the same order
  // (ADO_E_INVALIDARGUMENT otherwise, the cache unchanged).
  void Append(ado::Recordset& rows);
  int32_t Count() const;
  // Moves to row `n` (from 0); false, with no current row, when there is no such row.
  bool Move(int32_t n);
  // The current row's value of `column`; EMPTY when there is no current row or no such column.
  com::Variant GetValue(std::string_view column) const;
  void Clear();

 private:
  std::string id_;
  ado::RecordsetPtr rows_;
  bool current_ = false;
};

}  // namespace j6390
