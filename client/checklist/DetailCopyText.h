// The copy text of the shown slip's detail lines: one line a detail line, its members one
// tab-terminated field after another, then CR LF. The members and their order follow the program:
// 71 fields a sales line, 60 a purchase line, 35 a shipment line. Some members come twice
// (the tax kind, the tax-included flag, the reduced-rate flags): the spreadsheets users paste the
// lines into count on these columns where they are.
#pragma once

#include <cstdint>
#include <string>

#include "client/checklist/ChecklistProgram.h"
#include "client/checklist/ChecklistSlip.h"

namespace j6361 {

// Lines `first` to `last` of `slip` (nothing when `first` is after `last`, and nothing past the
// record's lines), as UTF-8.
std::string DetailCopyText(const ChecklistSlip& slip, Screen screen, int32_t first, int32_t last);

}  // namespace j6361
