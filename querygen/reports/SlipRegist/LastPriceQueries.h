// The price history of one product for one party on sales-family slips: the lines in state 1 of
// a slip kind that carry the product, on the party's slips, current and archived together,
// newest slip date first and, within a date, highest line id first.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

// Dates and line ids of the slips whose class is below classBound.
std::string MakeNDfLastPriceQuery(int16_t kind, int16_t classBound, int32_t partyId,
                                  int32_t productId);
// With the line's prices and amounts, the lines of NDfKu 0, 1, 9 and NDfMkbn 0 to 4 only, and at
// most `count` rows when count is above 0.
std::string MakeNDfLastPriceQuery2(int16_t kind, int16_t classBound, int32_t partyId,
                                   int32_t productId, int32_t count);
// As the second, with NDfhTax and NDfTKeta, the slip classes listed by kind (class 5 counts for
// every kind but 50) in place of the class bound.
std::string MakeNDfLastPriceQuery3(int16_t kind, int32_t partyId, int32_t productId, int32_t count);

}  // namespace qgen
