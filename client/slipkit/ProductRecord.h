// The product as a slip line takes it (the answer of the product lookup, layout NSmsmResult): the
// record the schema makes for it and its reading from the lookup's row.
#pragma once

#include "slipforms/slipkit.h"

namespace nuvrs {
class CWrapRs;
}

namespace slipkit {

// The current row of `rows` into `product`, cleared first: the names, unit and warehouse only for
// goods (kind 0), the prices only for kinds 0 to 2. A value the field cannot hold throws
// com::ComError; the record is then left cleared, never half of two products.
void ReadProductRecord(const nuvrs::CWrapRs& rows, ProductRecord& product);

}  // namespace slipkit
