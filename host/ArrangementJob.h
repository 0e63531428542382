// The main job's arrangement slip: one slip of the sample company registered through the
// arrangement slip server's retrying front, as a clerk's screen would, its material lines kept by
// the order slip server as purchase orders, and read back.
#pragma once

#include <cstdio>

namespace host {

// Registers the sample arrangement slip through NUVOSVR.NUVOHanTehaiWrap: shelf kits P007 to make,
// their boards P008 ordered from supplier S001 under an order number the order slip server's
// front hands out, and more boards allocated from stock. Reads it back and prints its number and
// the numbers of its purchase orders. Answers 0, or 1 after printing the step that failed with
// its code and error text. Every run adds a slip.
int RegisterArrangementSlip(std::FILE* out);

}  // namespace host
