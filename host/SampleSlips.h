// Slips of the sample company as the clerks' screens hand them to the servers: the main job's
// order, the shipment slip the shipment screen takes over from it, the arrangement slip of shelf
// kits, and the conditions of a billing run. The main job registers one of each; the tests and
// benchmarks that need many slips of the sample company build them here too.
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
// `orderNumber`), dated `date`, its customer brought in from the masters (GetLatestNSykMst) and
// its lines from the order (GetNSykNJucNMit): the answer of the first call that fails, E_FAIL
// when the order is refused, S_OK with `slip` filled.
com::HRESULT TakeOverShipment(nuvnsykregist::INUVONSykRegistWrap& shipments, int32_t orderId,
                              int32_t orderNumber, int32_t date, ClientSlip& slip);

// The clerk ships `quantity` of each goods line of a taken-over shipment slip, leaving its order
// line open for the rest: the line amounts, the tax lines and the slip's totals follow.
void ShipPart(ClientSlip& slip, int64_t quantity);

// A material line of an arrangement slip: `required` boards P008 of the main warehouse at 300 a
// board, `ordered` of them from S001 under `orderNumber` (a purchase-order number), the rest from
// stock (no supplier, no number when none is ordered).
struct BoardLine {
  int64_t required = 0;
  int64_t ordered = 0;
  int32_t orderNumber = 0;
};
// An arrangement slip (kind 86) dated `date`: five shelf kits P007 of the main warehouse to make,
// clerk Sato of purchasing, a material line per entry of `boards`.
ClientSlip ShelfKitArrangement(int32_t date, std::initializer_list<BoardLine> boards);

// The conditions of a billing run from `start` to `end` (yyyymmdd) for closing day `closingDay`,
// as the billing statement screen sends them to CalcNSstProc: every billing customer, the normal
// issue with receipts listed, the program J7420, and no other user named (the statements are
// registered in the caller's name).
ado::RecordsetPtr BillingRunConditions(int32_t start, int32_t end, int16_t closingDay);

}  // namespace host
