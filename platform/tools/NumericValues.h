// Numeric values of stored and client rows as every server reads them. A numeric column may hold
// NULL (a row written before the column existed, a client that left a field unset); the servers
// read NULL, and an EMPTY value, as 0. Any other value converts, and one that cannot (a text, an
// overflow) throws com::ComError with the conversion's code, so a wrong value is never mistaken
// for 0.
//
// The other half of the rule is the writers': an amount or quantity a server stores is 0, never
// NULL (framework::CBOHanCommon::WriteRecordsByTable).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/Currency.h"
#include "platform/tools/RowValuesFwd.h"

namespace nuvtools {

int16_t ShortValue(const com::Variant& value);
int32_t LongValue(const com::Variant& value);
com::Currency AmountValue(const com::Variant& value);

// The value of `column` in the row's current record (the recordset's errors pass through: no
// current record, no such column).
int16_t ShortValue(const ado::Recordset& row, std::string_view column);
int32_t LongValue(const ado::Recordset& row, std::string_view column);
com::Currency AmountValue(const ado::Recordset& row, std::string_view column);

}  // namespace nuvtools
