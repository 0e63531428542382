// A walk over every row of a recordset, as MoveFirst, RowValues and MoveNext to EOF give them,
// for the steps that read a few columns of each of a slip's or an order's lines on every save:
// where the recordset shares its rows (it is unsorted, has no change pending and no row deleted,
// so its rows are its view in order) they are read where they are held, without moving the
// cursor row by row.
#pragma once

#include <span>

#include "platform/ado/Recordset.h"
#include "platform/ado/RowStore.h"
#include "platform/com/Variant.h"

namespace ado {

// Calls `visit(values)` for each row of `rows` in their order, and leaves the cursor at EOF (BOF
// and EOF for no rows), as the walk does.
template <class Visit>
void VisitRows(Recordset& rows, Visit&& visit) {
  const SharedRows held = rows.SortOrder().empty() ? ShareRows(rows) : nullptr;
  if (!held) {
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
      visit(rows.RowValues());
    return;
  }
  for (const Row& row : *held)
    visit(std::span<const com::Variant>(row.values));
  if (held->empty()) {
    rows.MoveFirst();
    return;
  }
  rows.MoveLast();
  rows.MoveNext();
}

}  // namespace ado
