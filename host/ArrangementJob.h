// The main job's arrangement slip: one slip of the sample company registered through the
// arrangement slip server's retrying front, as a clerk's screen would, its material lines kept by
// the order slip server as purchase orders, and read back.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/ado/Recordset.h"

namespace host {

// The sample slip's rows as the screen hands them over: the header (`kits` shelf kits P007 of
// the main warehouse, clerk Sato of the purchase department, dated 2024-05-15) appended to
// `header`, a layout "HanTehaiResult" recordset; one material line appended to `lines` (layout
// "HanTehaidNJuchID"): boards P008 in the main warehouse at 300 a board, `ordered` of `required`
// from S001 (no supplier when none is ordered), the rest from stock, its purchase order numbered
// `orderNumber` (0: no number typed).
void AddArrangementHeader(ado::Recordset& header, int64_t kits = 5);
void AddArrangementLine(ado::Recordset& lines, int64_t required, int64_t ordered,
                        int32_t orderNumber);

// Registers the sample arrangement slip through NUVOSVR.NUVOHanTehaiWrap: shelf kits P007 to make,
// their boards P008 ordered from supplier S001 under an order number the order slip server's
// front hands out, and more boards allocated from stock. Reads it back and prints its number and
// the numbers of its purchase orders. Answers 0, or 1 after printing the step that failed with
// its code and error text. Every run adds a slip.
int RegisterArrangementSlip(std::FILE* out);

}  // namespace host
