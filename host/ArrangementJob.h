// The main job's arrangement slip: one slip of the sample company registered through the
// arrangement slip server's retrying front, as a clerk's screen would, its material lines kept by
// the order slip server as purchase orders, and read back.
#pragma once

#include <cstdint>
#include <cstdio>

namespace ado {
class Recordset;
}

namespace host {

// The arrangement screen's rows of the sample company: the header of `kits` shelf kits P007 to
// make in the main warehouse, clerk Sato of the purchase department, on 2024-05-15 (layout
// "HanTehaiResult"); a material line of `required` boards P008 at 300 a board, `ordered` of them
// from S001 (no supplier when none is), the rest from stock, the line's purchase order numbered
// `orderNumber` (0: none typed; layout "HanTehaidNJuchID"). Each appends a row.
void AddKitHeader(ado::Recordset& header, int64_t kits);
void AddBoardLine(ado::Recordset& lines, int64_t required, int64_t ordered, int32_t orderNumber);

// Registers the sample arrangement slip through NUVOSVR.NUVOHanTehaiWrap: shelf kits P007 to make,
// their boards P008 ordered from supplier S001 under an order number the order slip server's
// front hands out, and more boards allocated from stock. Reads it back and prints its number and
// the numbers of its purchase orders. Answers 0, or 1 after printing the step that failed with
// its code and error text. Every run adds a slip.
int RegisterArrangementSlip(std::FILE* out);

}  // namespace host
