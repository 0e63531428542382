// Slips of the sample company as the clerks' screens hand them to the servers: the main job's
// order, the shipment slip the shipment screen takes over from it, and the arrangement slip of
// shelf kits (its rows are ArrangementJob.h's). The main job registers one of each; the tests
// and benchmarks that need many slips of the sample company build them here too.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"

namespace nuvnsykregist {
class INUVONSykRegistWrap;
}

namespace host {

// A slip's header and line recordsets, as a screen fills them.
struct ClientSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

// An order received (kind 80) of customer C001 for `quantity` notebooks P006 at 150 from the main
// warehouse, dated `date`, clerk Yamada of sales. Null sets when the layouts cannot be made.
ClientSlip NotebookOrder(int32_t date, int64_t quantity);

// The shipment slip the shipment screen takes over from stored order `orderId` (number
// `orderNumber`) of customer C001 (host::ShipmentScreenHeader), its customer brought in from the
// masters (GetLatestNSykMst) and its lines from the order (GetNSykNJucNMit), each line's gross
// profit worked out as the screen does: the answer of the first call that fails, E_FAIL when the
// order is refused, S_OK with `slip` filled.
com::HRESULT TakeOverShipment(nuvnsykregist::INUVONSykRegistWrap& shipments, int32_t orderId,
                              int32_t orderNumber, ClientSlip& slip);

// The clerk ships `quantity` of each goods line of a taken-over shipment slip, leaving its order
// line open for the rest: the line amounts, costs, profits and taxes, the tax lines and the slip's
// totals follow.
void ShipPart(ClientSlip& slip, int64_t quantity);

// A material line of the arrangement slip (host::AddArrangementLine): `required` boards, `ordered`
// of them from S001 under `orderNumber`, the rest from stock.
struct BoardLine {
  int64_t required = 0;
  int64_t ordered = 0;
  int32_t orderNumber = 0;
};
// The main job's arrangement slip (host::AddArrangementHeader: five shelf kits P007, dated
// 2024-05-15) with a material line per entry of `boards`. Null sets when the layouts cannot be
// made.
ClientSlip ShelfKitArrangement(std::initializer_list<BoardLine> boards);

}  // namespace host
