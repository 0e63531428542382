// The stock count list: the stock rows of NZms with the product, warehouse and supplier valid at
// the reference date and the latest carried-over quantity of kind 1. sh_dispmode chooses the view:
//   0  one warehouse (sh_soukofrom) by product, optionally one product class code or product code
//      (sh_selectinquirycode 11 to 13 or 20, the code in sh_inquirycode)
//   1  one product (sh_inquirycode) by warehouse
//   other values: every stock row, no order
#pragma once

#include <cstdint>
#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen {

// The codes are normalised (tools mode 8192) and written as literals with their quotes doubled.
// A missing field that the view reads throws the recordset's error.
std::string MakeStockCountQuery(const ConditionReader& condition, int32_t lStdDate);

}  // namespace qgen
