// The prices applied to a customer for a product on the latest earlier sales slips, read from
// the sales slip server for the previous prices dialog.
#pragma once

#include <cstdint>
#include <vector>

#include "client/common/DispPrice.h"

namespace j6360 {

// At most five rows, in the order the server gives them. Failures go to the caller
// (com::ComError with the server's text).
std::vector<nuvclient::DispPriceRow> ReadDispPrices(int32_t customerOldId, int32_t productOldId);

}  // namespace j6360
