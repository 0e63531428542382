// Next and previous slip queries of sales-family and custody slips (see NextPrevBlocks.h for the
// shape of the statement). Each reads the search conditions and the current slip's key from the
// condition's current row; next is not 0 for the next slip, 0 for the previous one.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// Sales slips (NDfh/NDf, or OldNDfh/OldNDf when old is not 0), stepping on NDfhOldID. The kind
// chooses the party side (10, 20 suppliers; 30, 50, 60 customers), the product code (10, 30, 50,
// 70), the warehouse ranges (70) and the arrival filter (50).
std::string MakeNDfNextPrevQuery(const ConditionReader& condition, int16_t kind, int32_t old,
                                 int32_t next);
// Completion slips: the sales query restricted to NDfhHoho 1, without the arrival filter; party
// (supplier side) and product conditions only for kind 10.
std::string MakeHanKanseiNextPrevQuery(const ConditionReader& condition, int16_t kind, int32_t old,
                                       int32_t next);
// Custody slips (NAzuh/NAzud), stepping on NAzuhID, with warehouse, product and customer
// conditions for every kind and no condition classes.
std::string MakeNAzuNextPrevQuery(const ConditionReader& condition, int16_t kind, int32_t next);

}  // namespace qgen
