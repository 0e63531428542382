// Reading the answers of masters and servers the way the header shows them: the kit's, named
// here so that the sales screen's parts read them unqualified.
#pragma once

#include "client/slipkit/HeaderValues.h"

namespace j6360 {

using slipkit::ColumnInt;
using slipkit::ColumnText;
using slipkit::EmptyHeaderGrid;
using slipkit::EmptyPartnerGrid;
using slipkit::FitText;
using slipkit::KeepHeaderGridRow;
using slipkit::NoRow;

}  // namespace j6360
