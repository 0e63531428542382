// The records of one sales slip as the screen holds it: the header and a line (a detail line or a
// consumption-tax line), made from the schema (the `form` lines of the layouts NDfhResult and
// NDfID, slipforms/j6360.h) with their field walk VisitFields. Each field carries the value of the
// recordset column of its name. Texts hold at most their width less one in UTF-16 units; dates
// are yyyymmdd (0 none); date-times are OLE Automation dates; ids are the server's record ids (0
// none). Records compare field by field.
#pragma once

#include <cstdint>

#include "client/slipkit/FixedText.h"
#include "client/slipkit/SlipBlock.h"
#include "platform/com/Currency.h"
#include "slipforms/j6360.h"

namespace j6360 {

using slipkit::FixedText;

using com::Currency;

// One slip: the header, the detail lines and the consumption-tax lines, kept together so that a
// slip is copied, compared and cleared as a whole.
struct SalesSlip : slipkit::SlipBlock<SalesSlipHeader, SalesSlipLine, 200, 20> {};

}  // namespace j6360
