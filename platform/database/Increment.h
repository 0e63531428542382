// One change of a running total row (stock, monthly totals): values added to its columns, not
// read and written back (TableWriter::AddTo, PendingIncrements).
#pragma once

#include <string>
#include <vector>

#include "platform/com/Variant.h"

namespace database {

struct TableDefinition;

struct ColumnValue {
  std::string column;
  com::Variant value;
};

struct Addend {
  std::string column;
  com::Variant value;     // added to the stored value (a NULL there counting as 0); EMPTY: the
                          // stored value is left as it is, and only a new row takes newValue
  com::Variant newValue;  // what a row not stored yet takes (EMPTY: `value`)
};

struct Increment {
  const TableDefinition* table = nullptr;
  std::vector<ColumnValue> keys;  // every key column of the table, no other
  std::vector<Addend> added;
  std::vector<ColumnValue> set;  // set on the row, stored or new
  // When every one of these columns holds 0 (or NULL) after the change, the row is deleted: a
  // running total taken back to nothing leaves no row behind.
  std::vector<std::string> removedWhenZero;
};

}  // namespace database
