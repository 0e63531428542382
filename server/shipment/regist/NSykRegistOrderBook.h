// The order-received slip (kind 80) a shipment call books, read once for the call and kept as the
// call writes it (the call's OrderRows, common/NSykOrderRows.h): the checks of the slip's order
// links, the booking of its lines, the header written back, the received backlog and the images
// of the lines a road changed all take the order from here rather than reading it again. It is
// read to be rewritten (its rows locked where writers run side by side), as each of those steps
// read it.
//
// A step that writes the order keeps the rows as written: the lines written back (in place, by
// OrderLines), the header written back (KeepWrittenHeader). A step that makes, deletes or
// puts back lines (a left-out line deleted, the tax lines made again, the images put back), and
// a call into another server that may change the order, forgets what was kept
// (ForgetOrderLines, ForgetOrder): it is read again at its next use. The update time of a kept
// row stays the one read, which no step compares.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// The stored header of order `orderId`, on its row; an empty recordset when it has none (order 0
// names none). Shared with later steps: a caller moves its cursor only.
ado::Recordset& StoredOrderHeader(const ShipmentCall& call, int32_t orderId);
// The stored lines of order `orderId` (every kind of line), in NJucdEda order; an empty
// recordset for none. Shared as the header is.
ado::RecordsetPtr StoredOrderLines(const ShipmentCall& call, int32_t orderId);

// The read of the lines of order `orderId` by a road that books shipped quantities on them (the
// insert, the update of a slip that stays on its order, the delete that takes them back), unless
// they are read already: only the columns its checks, its booking of what was shipped and the
// backlog use, as long as it changes nothing else on them (so it keeps no image of them:
// OrderFollow). A step that would change another column (a quantity, a line released) asks for
// the whole lines first (NarrowOrderLines, WholeLinesNeeded, ReadWholeOrderLines).
void ReadNarrowOrderLines(const ShipmentCall& call, int32_t orderId);
// Raised before a booking on narrowly read lines changes a column they lack or a line's shape
// (what the images keep whole): nothing is written yet, and the booking is made again on the
// whole lines.
struct WholeLinesNeeded {};
// Whether the call's lines are (to be) read narrowly.
bool NarrowOrderLines(const ShipmentCall& call);
// The lines are read again, whole, at their next use.
void ReadWholeOrderLines(const ShipmentCall& call);

// The current row of `header` (NJuchID and the columns written) as the stored header now holds
// it.
void KeepWrittenHeader(const ShipmentCall& call, const ado::Recordset& header);
// The lines are read again at their next use.
void ForgetOrderLines(const ShipmentCall& call);
// The header and the lines are read again at their next use.
void ForgetOrder(const ShipmentCall& call);

}  // namespace nuvnsykregist::regist
