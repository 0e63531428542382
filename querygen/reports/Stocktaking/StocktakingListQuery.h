// The stocktaking list, one row per stock row with its book quantity as of sh_stockday, in one of
// three kinds (sh_stock_type of the second recordset):
//   0  count sheet: quantities only, fixed ranges (warehouse, location, product), ordered by
//      warehouse, location and product
//   1  valuation list: quantity with custody and in-transit stock, unit price and amount,
//      optionally the undelivered sales quantity after sh_kuribi and its amount
//      (sh_include_mityaku)
//   2  threshold list: quantity, unit price, amount and NZmsNew, optionally only rows with at
//      least sh_createzaiko in stock or NZmsNew at most sh_createshipment
// Kinds 1 and 2 take the report's free key ranges 1 to 3 and the breakdown key sh_betu_type.
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen {

// Throws E_INVALIDARG for a kind other than 0, 1 and 2, and for kinds 1 and 2 for a rounding kind
// sh_hasu other than 0, 1 and 2 or a breakdown key without key columns; the conversion's error
// for a sh_include_mityaku (kind 1) that is no 2-byte number; a missing field the recordset's.
std::string MakeStocktakingListQuery(const ConditionReader& condition,
                                     const ConditionReader& condition2);

}  // namespace qgen
