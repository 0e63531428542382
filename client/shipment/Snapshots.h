// The customer and product last looked up, kept whole beside the slip: the form fills the header
// or a line from them, and the line and tax arithmetic read their tax settings. A reader clears
// its snapshot first, so nothing of the previous master stays; a master text longer than its
// field is cut at the field's room, on a character boundary.
#pragma once

#include <cstdint>

#include "client/slipkit/FixedText.h"
#include "client/slipkit/ProductRecord.h"
#include "platform/com/Currency.h"

namespace nuvrs {
class CWrapRs;
}

namespace j9460 {

using slipkit::FixedText;

// The customer as a header takes it.
using CustomerRecord = slipkit::CustomerRecord;

// The product as a line takes it; a set component's boxes and quantity in NDfHako and NDfSuryo.
using ProductRecord = slipkit::ProductRecord;

// The current row of `rows` into `customer`, cleared first. A value the field cannot hold throws
// com::ComError; the snapshot is then left cleared, never half of two customers.
void ReadCustomerRecord(const nuvrs::CWrapRs& rows, CustomerRecord& customer);
// The current row of `rows` into `product`, cleared first: the texts of the goods (kind 0) and
// the prices of kinds 0 to 2 only. Failures as ReadCustomerRecord.
void ReadProductRecord(const nuvrs::CWrapRs& rows, ProductRecord& product);

}  // namespace j9460
